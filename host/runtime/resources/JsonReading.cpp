/*
 * Holds the resource reader's checks: each helper tests a JSON value's type or range and, on
 * failure, throws a ReadingError through Fail, with the place put into words by Place::Words,
 * which follows owner links up to the words at the top.
 */
#include "runtime/resources/JsonReading.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace host::json_reading {

ReadingError::ReadingError(const std::string& where, const std::string& what)
    : std::runtime_error("resources: " + where + ": " + what), mWhere(where), mWhat(what) {}

// Recurses to the top first, so top "bossClasses", then Element(0), then Member("id") gives
// bossClasses[0].id.
std::string Place::Words() const {
    if (!mOwner)
        return std::string(mWords);
    std::string words = mOwner->Words();
    if (mMember)
        return words + "." + mMember;
    return words + "[" + std::to_string(mIndex) + "]";
}

void Fail(const Place& where, const std::string& what) {
    throw ReadingError(where.Words(), what);
}

// A non-object fails before its keys are read; the first unknown key found fails alone.
void ExpectKeys(const Json& object, const Place& where, std::initializer_list<std::string_view> known) {
    if (!object.is_object())
        Fail(where, "must be an object");
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            Fail(where, "unknown key \"" + key + "\"");
    }
}

const Json& Member(const Json& object, const Place& where, const char* key) {
    auto found = object.find(key);
    if (found == object.end())
        Fail(where, std::string("lacks \"") + key + "\"");
    return *found;
}

const std::string& Text(const Json& value, const Place& where) {
    if (!value.is_string())
        Fail(where, "must be a string");
    return value.get_ref<const std::string&>();
}

uint32 Number(const std::string& text, const Place& where) {
    // The 0x prefix needs at least one character after it: "0x" alone is read as decimal, parses
    // only "0" and fails the used check.
    bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    std::string digits = hex ? text.substr(2) : text;
    int base = hex ? 16 : 10;
    std::size_t used = 0;
    unsigned long long value = 0;
    // stoull would skip leading spaces and take a sign, so the first character must be a hex
    // digit: "-1" and " 5" fail here.
    bool valid = !digits.empty() && std::isxdigit(static_cast<unsigned char>(digits[0]));
    if (valid) {
        try {
            value = std::stoull(digits, &used, base);
        } catch (const std::exception&) {
            valid = false;
        }
    }
    // used must cover every digit, so decimal "12ab" fails (used 2 of 4), as does "0x1FFFFFFFF",
    // which is above 32 bits.
    if (!valid || used != digits.size() || value > std::numeric_limits<uint32>::max())
        Fail(where, "\"" + text + "\" is no 32-bit number (write IDs as \"0x...\")");
    return static_cast<uint32>(value);
}

uint32 Number(const Json& value, const Place& where) {
    return Number(Text(value, where), where);
}

int32 Integer(const Json& value, const Place& where, int32 lowest, int32 highest) {
    // An unsigned number beyond the signed 64-bit range would wrap into the range when read signed.
    const bool fitsSigned = value.is_number_integer() &&
                            !(value.is_number_unsigned() &&
                              value.get<uint64>() > static_cast<uint64>(std::numeric_limits<int64>::max()));
    // Comparing as int64 tests values beyond int32, such as 3000000000, before any narrowing.
    if (!fitsSigned || value.get<int64>() < lowest || value.get<int64>() > highest)
        Fail(where,
             "must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return static_cast<int32>(value.get<int64>());
}

bool Flag(const Json& value, const Place& where) {
    if (!value.is_boolean())
        Fail(where, "must be true or false");
    return value.get<bool>();
}

double Real(const Json& value, const Place& where) {
    // is_number takes integers too, so 3 reads as 3.0.
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        Fail(where, "must be a finite number");
    return value.get<double>();
}

} // namespace host::json_reading
