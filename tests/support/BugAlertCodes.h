#pragma once

#include "framework/failure/AlertCode.h"
#include "runtime/Host.h"
#include "runtime/resources/ResourceSet.h"

#include <string>

// The plug-in's bug alert and warning texts cut down to the alert code and, after a failed check, the check
// text, so that a test names the bug it expects by the unit and line that reported it.
inline void LoadBugAlertCodes(host::Host& ioHost) {
    ioHost.LoadResources(host::ResourceSet::FromJson(R"json({
        "strings": {
            "0x81C20aipifBug_Msg": "^2",
            "0x81C20aipifBug_AdditionalMsg": " ^1",
            "0x81C20aipifBug_NotSerious": "",
            "0x81C20aipifBug_ContinuePlugin": "Continue",
            "0x81C20aipifBug_QuitPlugin": "Quit",
            "0x81C20aipifWarning_Msg": "^2"
        }
    })json"));
}

// The alert code of a bug reported at the line of the unit.
inline std::string BugCode(FileTag iTag, SourceLine iLine) {
    return MakeAlertCode('E', iTag, iLine).data();
}
