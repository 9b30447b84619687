/*
 * Defines the guard depth that SCFailGuard raises and lowers, starting at zero.
 */
#include "framework/failure/SCFailGuard.h"

uint16 SCFailGuardDepth = 0;

int16 GetSCFailGuardDepth() {
    return static_cast<int16>(SCFailGuardDepth);
}
