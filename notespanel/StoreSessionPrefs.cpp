/*
 * Builds, fills and processes one set-session-prefs command per call.
 */
#include "notespanel/StoreSessionPrefs.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/frame/SessionPrefsMessages.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/CmdUtils.h"

void StoreSessionPrefs(FileTag iTag, SourceLine iNoCommandLine, SourceLine iNoDataLine,
                       const std::function<void(IQLRYSetSessionPrefsCmdData&)>& iSetOne) {
    // InterfacePtr releases the command on every way out, the throwing ones included.
    const InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetSessionPrefsCmdBoss));
    if (!command)
        FailBug(iTag, iNoCommandLine);
    const InterfacePtr<IQLRYSetSessionPrefsCmdData> data(command.get());
    if (!data)
        FailBug(iTag, iNoDataLine);
    iSetOne(*data);
    // An error that iSetOne left pending throws here, before the command is processed.
    SCThrowGlobalError();
    ProcessCommandOrThrow(command.get());
}
