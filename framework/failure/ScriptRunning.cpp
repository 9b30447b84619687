/*
 * Asks the host's script utility whether a script runs; with no utility, none is running.
 */
#include "framework/failure/ScriptRunning.h"

#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/IScriptUtils.h"

bool IsScriptRunning() {
    InterfacePtr<IScriptUtils> scriptUtils = UtilsBoss::Query<IScriptUtils>();
    return scriptUtils && scriptUtils->IsScriptRunning() != kFalse;
}
