#pragma once

#include "sdk/command/Command.h"

// How the host runs a command: a command that was given no item list gets its target as the one item;
// then Do while the command is doing and, when Do left no global error, DoNotify once it is done. A
// command whose Do left an error is not done. The error stays pending for the caller.
struct CommandProcessor {
    static ErrorCode Process(Command& command);
};
