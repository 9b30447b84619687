#pragma once

#include "sdk/base/PMTypes.h"

class SCFailInfo;

// Shows a caught failure in an alert with its composed text and "OK", unless it has code 2, alerts cannot
// be shown (no running session, or the plug-in is being de-initialised) or the text is empty.
void ShowFailureAlert(const SCFailInfo& iFailure);
// Hands a caught failure to the host's global error state while the session runs, and answers the code
// reported. A failure without a code is reported, and answered, as the host's generic failure (1), never
// as success.
ErrorCode ReportFailInfo(const SCFailInfo& iFailure);
