#pragma once

#include "runtime/resources/JsonReading.h"
#include "runtime/resources/StoredData.h"

namespace host {

// A widget's "data": {"<implementation ID>": [<value>, ...], ...}, each value an object of one key naming
// its kind: {"flag": true}, {"i16": -3}, {"i32": -4} or {"i32": "0xFFFFFFFF"}, {"real": 18.5},
// {"string": "text"}, {"platformString": "text"}, {"uid": "0x81C48"} (a widget ID of the same layout; "0"
// is no object). Throws std::runtime_error naming the place of what is not such a value.
std::vector<StoredData> ReadStoredData(const json_reading::Json& data, const std::string& where);

} // namespace host
