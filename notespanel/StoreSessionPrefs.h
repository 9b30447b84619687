#pragma once

#include "framework/failure/FileTag.h"

#include <functional>

class IQLRYSetSessionPrefsCmdData;

// Changes one of the session's filter settings the one way they change, through the set-session-prefs
// command: makes the command (class 0x81C23), hands its data (IQLRYSetSessionPrefsCmdData) to iSetOne,
// which calls the one setter of the setting to change, turns an error that left pending into a failure
// and processes the command (ProcessCommandOrThrow). A missing command is a programming error of the
// caller's unit (FailBug with iTag and iNoCommandLine), as is a command without its data (iNoDataLine).
// Throws SCFailInfo when the host or the command fails; the caller stores its own copy of the value only
// once this returned.
//
//     StoreSessionPrefs(kFileTag, 733, 733, [&](IQLRYSetSessionPrefsCmdData& ioData) {
//         ioData.SetStoryFilter(storyFilter);
//     });
void StoreSessionPrefs(FileTag iTag, SourceLine iNoCommandLine, SourceLine iNoDataLine,
                       const std::function<void(IQLRYSetSessionPrefsCmdData&)>& iSetOne);
