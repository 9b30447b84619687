#include "sdk/command/CmdUtils.h"

#include "runtime/command/CommandProcessor.h"
#include "sdk/objectmodel/CreateObject.h"

namespace CmdUtils {

ICommand* CreateCommand(ClassID commandClass) {
    return CreateObject<ICommand>(commandClass);
}

ErrorCode ProcessCommand(ICommand* command) {
    // Only commands built on the host's base can run.
    auto* hostCommand = dynamic_cast<Command*>(command);
    return hostCommand ? CommandProcessor::Process(*hostCommand) : kFailure;
}

} // namespace CmdUtils
