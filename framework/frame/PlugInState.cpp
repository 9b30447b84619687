/*
 * Holds the module-wide life-cycle values and the one way to request de-initialisation.
 */
#include "framework/frame/PlugInState.h"

#include "framework/text/PlaceholderNames.h"
#include "sdk/errors/MessageLog.h"
#include "sdk/text/PMString.h"

uint32 PlugInState = kPlugInConstructed;
uint32 DeinitReason = kDeinitNotRequested;
uint8 DebugWarningsOn = 0;
PCPlugIn* PlugInSingleton = nullptr;

void DeinitPlugIn(uint32 iReason) {
    // Only state 4 returns here; states 0 to 3 all move to 3.
    if (PlugInState > kPlugInDeinitRequested)
        return;
    DeinitReason = iReason;
    PlugInState = kPlugInDeinitRequested;
    if (gErrorLog)
        gErrorLog->Write(PMString("0x81C20pifString_Log_Deinited", PMString::kDontTranslateDuringCall),
                         ProductNameString, kTrue);
}
