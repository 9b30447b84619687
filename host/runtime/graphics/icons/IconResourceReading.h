#pragma once

#include "runtime/graphics/icons/IconResource.h"
#include "runtime/resources/JsonReading.h"

#include <map>

namespace host {

// The resource file's "icons": resource ID -> {"kind": "png" or "icon", "width": pixels, "height": pixels,
// optionally "pixels": the picture's rows, "#" painted and "." clear}.
std::map<uint32, IconResource> ReadIcons(const json_reading::Json& icons, const std::string& where);

} // namespace host
