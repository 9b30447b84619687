#pragma once

#include "framework/frame/PPlugIn.h"
#include "notespanel/IQLRYSessionPrefs.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"
#include "notespanel/QuerySessionPrefs.h"
#include "runtime/HostClasses.h"
#include "runtime/database/PreDirtyRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/resources/ResourceSet.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/text/PMString.h"
#include "tests/framework/frame/GuardedHostFixture.h"

#include <string>

// The session's filter settings as the plug-in's resources set them up: the module's implementations
// registered, the set-session-prefs command class and the settings added to the session's workspace.
class SessionPrefsFixture : public GuardedHostFixture {
protected:
    static constexpr PluginID kQuillary{0x81C20};
    static constexpr FileTag kCommandTag = MakeFileTag("SSPC");
    static constexpr FileTag kPrefsTag = MakeFileTag("WPRF");
    static constexpr ImplementationID kPrefsImplementation{0x81C24};

    void SetUp() override {
        GuardedHostFixture::SetUp();
        ThePlugIn.RegisterImplementations(kQuillary);
        TheHost().LoadResources(host::ResourceSet::FromJson(R"json({
            "pluginID": "0x81C20",
            "bossClasses": [
                {"id": "0x81C23", "interfaces": [{"iid": "0x4", "impl": "0x81C25"}, {"iid": "0x81C21", "impl": "0x81C26"}]}
            ],
            "addIns": [{"class": "0x102", "interfaces": [{"iid": "0x81C20", "impl": "0x81C24"}]}]
        })json"));
    }

    static InterfacePtr<IQLRYSessionPrefs> Prefs() {
        return InterfacePtr<IQLRYSessionPrefs>(QuerySessionPrefs());
    }

    int Dirtied() { return TheHost().PreDirties().Count(Prefs().get()); }

    // The error left pending, taken back.
    static ErrorCode TakeError() {
        const ErrorCode code = ErrorUtils::PMGetGlobalErrorCode();
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        return code;
    }

    // The four settings in one line: "story 1, user Ann, from 5, to 7" (the dates as ticks).
    static std::string Describe(const IQLRYSessionPrefs& iPrefs) {
        return "story " + std::to_string(iPrefs.GetStoryFilter()) + ", user " +
               PMString(iPrefs.GetUserFilter()).GetUTF8String() + ", from " +
               std::to_string(iPrefs.GetFromDate().GetTime()) + ", to " +
               std::to_string(iPrefs.GetToDate().GetTime());
    }
};
