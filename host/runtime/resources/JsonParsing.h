#pragma once

#include "runtime/resources/JsonReading.h"

#include <cstddef>
#include <string>

namespace host::json_reading {

// The deepest nesting of arrays and objects in a resource file: well above what the deepest widget tree
// needs (two levels per widget), and low enough that nothing that walks a document can run out of stack.
inline constexpr std::size_t kDeepestNesting = 256;

// The resource file's text as a document. Anything the JSON library refuses (bad syntax, a number beyond
// a double's range, ...) and a nesting deeper than kDeepestNesting throws std::runtime_error naming the
// place as Fail does, with the library's line and column or byte offset.
Json ParseJson(const std::string& text);

} // namespace host::json_reading
