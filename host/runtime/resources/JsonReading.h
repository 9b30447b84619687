#pragma once

#include "sdk/base/PMTypes.h"

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>
#include <string>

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

[[noreturn]] void Fail(const std::string& where, const std::string& what);
// The value is an object whose keys are all known.
void ExpectKeys(const Json& object, const std::string& where, const std::set<std::string>& known);
const Json& Member(const Json& object, const std::string& where, const char* key);
std::string Text(const Json& value, const std::string& where);
// IDs are written as hexadecimal strings ("0x81C20"); table and resource IDs may be decimal ("34200").
uint32 Number(const std::string& text, const std::string& where);
uint32 Number(const Json& value, const std::string& where);
// A JSON integer in the range.
int32 Integer(const Json& value, const std::string& where, int32 lowest, int32 highest);
bool Flag(const Json& value, const std::string& where);
// A JSON number (whole or not) that is finite.
double Real(const Json& value, const std::string& where);

template <class Visit> void EachElement(const Json& array, const std::string& where, Visit visit) {
    if (!array.is_array())
        Fail(where, "must be an array");
    for (std::size_t i = 0; i < array.size(); ++i)
        visit(array[i], where + "[" + std::to_string(i) + "]");
}

} // namespace host::json_reading
