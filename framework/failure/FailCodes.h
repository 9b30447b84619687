#pragma once

#include "sdk/base/PMTypes.h"

// Failure codes with a fixed meaning in the module.
inline constexpr ErrorCode SCSilentFailCode = 0x49AE0; // a silent abort: no text of its own
inline constexpr ErrorCode kSCNilPointerCode = 259;    // a required pointer was null
inline constexpr ErrorCode kSCFileNotFoundCode = 258;  // a file or folder is missing
inline constexpr ErrorCode kSCArgCheckInScriptCode = 30477;
inline constexpr ErrorCode kSCNoAlertCode = 2; // reported to the host, never shown
