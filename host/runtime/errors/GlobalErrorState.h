#pragma once

#include "sdk/text/PMString.h"

namespace host {

// The message that came with the pending global error, or null when none was given (the session's
// error-message interface answers from it).
const PMString* GlobalErrorMessage();

// Clears the global error and releases the error info it holds. The Host calls it when it goes, so that
// nothing the state holds outlives the object model or the plug-in that made it.
void ClearGlobalErrorState();

} // namespace host
