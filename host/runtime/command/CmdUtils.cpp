#include "sdk/command/CmdUtils.h"

#include "runtime/command/CommandProcessor.h"
#include "runtime/errors/HostCallFaults.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/objectmodel/CreateObject.h"

namespace CmdUtils {

ICommand* CreateCommand(ClassID commandClass) {
    return CreateObject<ICommand>(commandClass);
}

ErrorCode ProcessCommand(ICommand* command) {
    // Only commands built on the host's base can run.
    auto* hostCommand = dynamic_cast<Command*>(command);
    if (!hostCommand)
        return kFailure;
    // Tests may make a command fail before it runs, as one whose Do left an error (HostCallFaults); only a
    // command that could run counts, so that a fault counted is a fault that happened.
    if (const host::HostCallFaults::Call call(host::HostCallKind::kChange); call.Fails()) {
        ErrorUtils::PMSetGlobalErrorCode(call.Code());
        return call.Code();
    }
    return CommandProcessor::Process(*hostCommand);
}

} // namespace CmdUtils
