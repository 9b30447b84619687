#pragma once

#include "sdk/base/PMTypes.h"

class SCFailInfo;

// Shows a caught failure in an alert with its composed text and "OK", unless it has code 2, the host or
// the plug-in is shutting down, or the text is empty.
void ShowFailureAlert(const SCFailInfo& failure);
// Hands a caught failure to the host's global error state while the host runs; answers the code reported.
ErrorCode ReportFailInfo(const SCFailInfo& failure);
