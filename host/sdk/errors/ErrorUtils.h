#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

// The host's one global error state: a code, an optional message and an optional error-info object of
// which the state holds a reference. Plug-ins hand their failures to the host through it.
namespace ErrorUtils {
HOST_API void PMSetGlobalErrorCode(ErrorCode code, const PMString* message = nullptr,
                                   IPMUnknown* errorInfo = nullptr, const PMString* context = nullptr);
HOST_API ErrorCode PMGetGlobalErrorCode();
// The error-info object of the pending error with a reference added, or null.
HOST_API IPMUnknown* PMQueryGlobalErrorInfo();
// The text that the error-string service owning the error gives, or an empty text.
HOST_API PMString PMGetErrorString(ErrorCode code, IPMUnknown* errorInfo = nullptr);
// The text of a plug-in's error-string table for the code, translated; empty when the table has none.
HOST_API PMString PMLoadErrorStringFromRsrc(ErrorCode code, PluginID plugin, uint32 tableID);
} // namespace ErrorUtils
