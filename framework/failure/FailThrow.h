#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

class SCFailInfo;

// The throwers. Each one never returns once it throws.

// Clears the host's global error, then throws SCFailInfo (code, message, error object).
[[noreturn]] void SCThrowFail(ErrorCode code, const PMString* messageP = nullptr,
                              IPMUnknown* errorObjectP = nullptr);
// Reports a throw outside every guard as a bug first, then throws a copy as an SCFailInfo.
[[noreturn]] void SCThrowFailInfo(const SCFailInfo& failure);
// The silent abort (code 0x49AE0), thrown by a bug alert's quit path without the unguarded-throw report.
[[noreturn]] void SCThrowSilentAbortUnreported();
[[noreturn]] void SCAbortWithMessage(const PMString& message);
[[noreturn]] void SCAbortSilently();
void SCThrowIfError(ErrorCode code);
void SCThrowIfError(ErrorCode code, const PMString& message);
void SCThrowIfNil(const void* pointer);
// Turns an error that a host call left pending into a thrown failure (quiet without a session or once
// the session is shutting down).
void SCThrowGlobalError();
