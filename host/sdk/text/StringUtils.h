#pragma once

#include "sdk/base/HostAPI.h"

#include <string>

class WideString;

namespace StringUtils {
HOST_API void ConvertWideStringToUTF8(const WideString& source, std::string& destination);
HOST_API void ConvertUTF8RangeToWideString(const char* begin, const char* end, WideString& destination);
} // namespace StringUtils
