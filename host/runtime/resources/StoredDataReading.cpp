/*
 * Turns a widget's "data" JSON object into StoredData records, one per implementation-ID key, with
 * each record's values in array order. ReadStoredData walks the keys and hands each array element
 * to ReadValue. ReadValue dispatches on the element's single key and fills one StoredValue of the
 * matching kind. Word serves "i32", taking either a signed number or an ID string. Every failure
 * goes through Fail with a place built from where, the key and the kind, so the error points at
 * the offending value.
 */
#include "runtime/resources/StoredDataReading.h"

#include <limits>

namespace host {

namespace {

using namespace json_reading;
using Kind = StoredValue::Kind;

// A number in the signed 32-bit range, or an ID string whose 32 bits are written as they stand (so
// "0xFFFFFFFF" gives an unsigned field its largest value).
int32 Word(const Json& value, const std::string& where) {
    // A string is parsed as an ID and its 32 bits are cast into the signed field unchanged, so
    // "0xFFFFFFFF" is stored as -1 in whole.
    if (value.is_string())
        return static_cast<int32>(Number(value, where));
    return Integer(value, where, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max());
}

StoredValue ReadValue(const Json& value, const std::string& where) {
    // Exactly one key keeps the kind unambiguous: an empty object, or {"i16": 1, "i32": 2}, fails
    // here before begin() is used.
    if (!value.is_object() || value.size() != 1)
        Fail(where, "must be an object of one key: \"flag\", \"i16\", \"i32\", \"real\", \"string\", "
                    "\"platformString\" or \"uid\"");
    const std::string& kind = value.begin().key();
    const Json& content = value.begin().value();
    // The kind is appended to the place, so an error inside the content points at where.i16 rather
    // than at the whole element.
    const std::string at = where + "." + kind;
    StoredValue read;
    if (kind == "flag") {
        read.kind = Kind::kFlag;
        read.whole = Flag(content, at) ? 1 : 0;
    } else if (kind == "i16") {
        read.kind = Kind::kInt16;
        // Range-checked to -32768..32767 so the value fits XferInt16; 40000 fails here instead of
        // being truncated later.
        read.whole =
            Integer(content, at, std::numeric_limits<int16>::min(), std::numeric_limits<int16>::max());
    } else if (kind == "i32") {
        read.kind = Kind::kInt32;
        read.whole = Word(content, at);
    } else if (kind == "real") {
        // Any JSON number is accepted, so both 18 and 18.5 are valid reals.
        if (!content.is_number())
            Fail(at, "must be a number");
        read.kind = Kind::kReal;
        read.real = content.get<double>();
    } else if (kind == "string" || kind == "platformString") {
        read.kind = kind == "string" ? Kind::kString : Kind::kPlatformString;
        read.text = Text(content, at);
    } else if (kind == "uid") {
        read.kind = Kind::kUID;
        // Parsed like any ID; 0 makes the writer put kInvalidUID.
        read.widget = WidgetID{Number(content, at)};
    } else {
        Fail(where, "unknown kind \"" + kind + "\"");
    }
    return read;
}

} // namespace

std::vector<StoredData> ReadStoredData(const Json& data, const std::string& where) {
    if (!data.is_object())
        Fail(where, "must be an object of implementation IDs");
    std::vector<StoredData> read;
    for (const auto& [key, values] : data.items()) {
        const std::string at = where + "." + key;
        // Keys are parsed as IDs, so two distinct key strings can name the same implementation;
        // the scan below compares the new ID against every earlier record and rejects the second.
        StoredData stored{ImplementationID{Number(key, at)}, {}};
        for (const StoredData& before : read) {
            if (before.implementation == stored.implementation)
                Fail(at, "names an implementation that has stored data under another key already");
        }
        EachElement(values, at, [&](const Json& value, const std::string& place) {
            stored.values.push_back(ReadValue(value, place));
        });
        read.push_back(std::move(stored));
    }
    return read;
}

} // namespace host
