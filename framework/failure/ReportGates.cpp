/*
 * Answers the questions the failure code asks before it reports anything. It uses the session's
 * state, the plug-in's state and the host's scripting utility.
 */
#include "framework/failure/ReportGates.h"

#include "framework/frame/PlugInState.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/IScriptUtils.h"
#include "sdk/session/ISession.h"

namespace {
constexpr uint32 kLastRunningSessionState = 2;
} // namespace

bool IsSessionRunning() {
    const ISession* sessionP = GetExecutionContextSession();
    // States 0 to 2 count as running. A missing session counts as not running.
    return sessionP && sessionP->GetState() <= kLastRunningSessionState;
}

bool CanShowAlerts() {
    return IsSessionRunning() && PlugInState <= kPlugInRunning;
}

bool IsScriptRunning() {
    InterfacePtr<IScriptUtils> scriptUtils = UtilsBoss::Query<IScriptUtils>();
    return scriptUtils && scriptUtils->IsScriptRunning() != kFalse;
}
