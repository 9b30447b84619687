/*
 * Converts between WideString and UTF-8 through the host's UTF-16 conversions. A WideString is
 * turned into UTF-16 and then into UTF-8; a byte range is turned into UTF-16 and then into code
 * points.
 */
#include "sdk/text/StringUtils.h"

#include "runtime/text/UnicodeConversion.h"
#include "sdk/text/WideString.h"

#include <string_view>

namespace StringUtils {

void ConvertWideStringToUTF8(const WideString& source, std::string& destination) {
    destination = host::UTF16ToUTF8(source.GetUTF16());
}

void ConvertUTF8RangeToWideString(const char* begin, const char* end, WideString& destination) {
    // A null begin, or an end not past begin, leaves an empty WideString and reads nothing.
    if (!begin || end <= begin) {
        destination = WideString();
        return;
    }
    const std::u16string utf16 =
        host::UTF8ToUTF16(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    destination = WideString(host::UTF16ToCodePoints(utf16));
}

} // namespace StringUtils
