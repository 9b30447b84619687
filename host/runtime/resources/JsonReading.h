#pragma once

#include "sdk/base/PMTypes.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// The reading of the resource file's JSON: every error names its place ("bossClasses[0].interfaces[1].impl")
// and throws std::runtime_error.
namespace host::json_reading {

using Json = nlohmann::json;

// What Fail throws: "resources: <where>: <what>", with the place and the fault kept apart for readers of
// other files, which name them their own way.
class ReadingError : public std::runtime_error {
public:
    ReadingError(const std::string& where, const std::string& what);
    const std::string& Where() const { return mWhere; }
    const std::string& What() const { return mWhat; }

private:
    std::string mWhere;
    std::string mWhat;
};

// Where a value lies in the file, as errors name it: "bossClasses[0].interfaces[1].impl". A reader of a
// large file makes one per value it reads, and nearly all of them are never named: so a place is words
// only at the top (or where a reader wrote its own), and below that a member name or an element index
// of the place that holds it, which the reader keeps alive meanwhile. It is put into words when a fault
// is reported, or when a reader that keeps its places as text asks for them.
class Place {
public:
    Place(const char* words) : mWords(words) {}
    Place(const std::string& words) : mWords(words) {}

    // "where.name"; `name` lives as long as the place.
    Place Member(const char* name) const { return Place(this, name, 0); }
    // "where[index]"
    Place Element(std::size_t index) const { return Place(this, nullptr, index); }

    std::string Words() const;
    operator std::string() const { return Words(); }

private:
    Place(const Place* owner, const char* member, std::size_t index)
        : mOwner(owner), mMember(member), mIndex(index) {}

    const Place* mOwner = nullptr;
    std::string_view mWords;
    const char* mMember = nullptr;
    std::size_t mIndex = 0;
};

[[noreturn]] void Fail(const Place& where, const std::string& what);
// The value is an object whose keys are all known.
void ExpectKeys(const Json& object, const Place& where, std::initializer_list<std::string_view> known);
const Json& Member(const Json& object, const Place& where, const char* key);
const std::string& Text(const Json& value, const Place& where);
// IDs are written as hexadecimal strings ("0x81C20"); table and resource IDs may be decimal ("34200").
uint32 Number(const std::string& text, const Place& where);
uint32 Number(const Json& value, const Place& where);
// A JSON integer in the range.
int32 Integer(const Json& value, const Place& where, int32 lowest, int32 highest);
bool Flag(const Json& value, const Place& where);
// A JSON number (whole or not) that is finite.
double Real(const Json& value, const Place& where);

// Calls visit(element, place) for each element of the array; a visitor may take the place as a Place or
// as a std::string.
template <class Visit> void EachElement(const Json& array, const Place& where, Visit visit) {
    if (!array.is_array())
        Fail(where, "must be an array");
    for (std::size_t i = 0; i < array.size(); ++i)
        visit(array[i], where.Element(i));
}

} // namespace host::json_reading
