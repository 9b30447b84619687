#pragma once

#include "sdk/base/PMTypes.h"

#include <string>

class WideString;

// The source with every occurrence of the search at or after the start position replaced, found left to
// right without overlap; the part before the start is kept as it is. An empty search changes nothing.
// A start position before 0 or beyond the end of the source throws std::out_of_range.
std::string ReplaceAllUTF8(const std::string& iSource, int32 iStart, const std::string& iSearch,
                           const std::string& iReplacement);
// The same on code points.
WideString ReplaceAllWide(const WideString& iSource, int32 iStart, const WideString& iSearch,
                          const WideString& iReplacement);
