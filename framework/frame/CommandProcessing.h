#pragma once

class ICommand;

// Processes a command so that its failure becomes a thrown SCFailInfo: a host error pending before is
// cleared first (and not restored), a host error the command leaves pending is thrown, then a non-zero
// result of the processing. The caller keeps the command.
void ProcessCommandOrThrow(ICommand* iCommandP);
