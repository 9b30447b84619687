#pragma once

#include "sdk/command/Command.h"

// How the host runs a command: Do while the command is doing, then, when Do left no global error,
// DoNotify once it is done. A command whose Do left an error is not done.
struct CommandProcessor {
    static ErrorCode Process(Command& command);
};
