/*
 * Forwards every query except the unknown ID to the boss.
 */
#include "framework/frame/PlainImplementation.h"

IPMUnknown* PlainQueryInterface(IPMUnknown* iBossP, PMIID iIID) {
    if (!iBossP)
        return nullptr;
    if (iIID == IID_IUNKNOWN) {
        // The reference added here is the caller's to release.
        iBossP->AddRef();
        return iBossP;
    }
    return iBossP->QueryInterface(iIID);
}
