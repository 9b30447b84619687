#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/command/ICommand.h"

namespace CmdUtils {
// A new command of the class with one reference, or null. Released unprocessed, it never runs.
HOST_API ICommand* CreateCommand(ClassID commandClass);
// Runs Do and, when it left no error, DoNotify; answers the error code the command left.
HOST_API ErrorCode ProcessCommand(ICommand* command);
} // namespace CmdUtils
