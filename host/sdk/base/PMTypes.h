#pragma once

#include <cstdint>

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

// The host's interfaces carry flags as a 16-bit word holding 0 or 1.
using bool16 = uint16;
inline constexpr bool16 kFalse = 0;
inline constexpr bool16 kTrue = 1;

// Error codes of the host's error space. 0 is success; 1 the host's generic failure.
using ErrorCode = int32;
inline constexpr ErrorCode kSuccess = 0;
inline constexpr ErrorCode kFailure = 1;

// Persistent objects of a database are named by a UID; 0 names none.
using UID = uint32;
inline constexpr UID kInvalidUID = 0;

// A resource of a plug-in is named by its ID within its type (a view's resource, an icon); 0 names none.
using RsrcID = uint32;
