/*
 * Replaces every non-overlapping occurrence of a search text from a start position onward, once on
 * UTF-8 bytes and once on code points. Both check the start first, so a bad position throws before
 * any work is done. Both return the source unchanged for an empty search.
 */
#include "framework/text/ReplaceAll.h"

#include "sdk/text/WideString.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

void CheckStart(int32 iStart, int32 iLength, const char* iFunction) {
    if (iStart < 0 || iStart > iLength)
        throw std::out_of_range(std::string(iFunction) + ": start position outside the text");
}

} // namespace

std::string ReplaceAllUTF8(const std::string& iSource, int32 iStart, const std::string& iSearch,
                           const std::string& iReplacement) {
    // The size is clamped to INT32_MAX before the cast, so a huge source cannot wrap to a negative
    // length.
    CheckStart(iStart, static_cast<int32>(std::min<std::size_t>(iSource.size(), INT32_MAX)),
               "ReplaceAllUTF8");
    if (iSearch.empty())
        return iSource;
    std::string result(iSource, 0, static_cast<std::size_t>(iStart));
    std::size_t position = static_cast<std::size_t>(iStart);
    // The search resumes after each match: "a.b.c" from start 2, with "." replaced by "--", yields
    // "a.b--c".
    for (std::size_t found = iSource.find(iSearch, position); found != std::string::npos;
         found = iSource.find(iSearch, position)) {
        result.append(iSource, position, found - position);
        result += iReplacement;
        position = found + iSearch.size();
    }
    result.append(iSource, position);
    return result;
}

WideString ReplaceAllWide(const WideString& iSource, int32 iStart, const WideString& iSearch,
                          const WideString& iReplacement) {
    CheckStart(iStart, iSource.CharCount(), "ReplaceAllWide");
    if (iSearch.empty())
        return iSource;
    std::vector<int32> occurrences;
    // Stepping past the whole match keeps occurrences from overlapping: "aaa" searched for "aa"
    // finds only position 0.
    for (int32 found = iSource.IndexOf(iSearch, iStart); found >= 0;
         found = iSource.IndexOf(iSearch, found + iSearch.CharCount()))
        occurrences.push_back(found);
    // From the last to the first, so that the positions still to come stay where they were found.
    WideString result(iSource);
    for (auto occurrence = occurrences.rbegin(); occurrence != occurrences.rend(); ++occurrence)
        result.replace(*occurrence, iSearch.CharCount(), iReplacement);
    return result;
}
