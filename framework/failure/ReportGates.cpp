#include "framework/failure/ReportGates.h"

#include "framework/frame/PlugInState.h"
#include "sdk/session/ISession.h"

namespace {
constexpr uint32 kLastRunningSessionState = 2;
} // namespace

bool IsSessionRunning() {
    const ISession* sessionP = GetExecutionContextSession();
    return sessionP && sessionP->GetState() <= kLastRunningSessionState;
}

bool CanShowAlerts() {
    return IsSessionRunning() && PlugInState <= kPlugInRunning;
}
