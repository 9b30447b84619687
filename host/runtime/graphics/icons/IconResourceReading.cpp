#include "runtime/graphics/icons/IconResourceReading.h"

namespace host {

namespace {

using namespace json_reading;

// A picture's size must fit the host's image records.
constexpr int32 kLargestIconSide = 32767;

IconResource ReadIcon(const Json& entry, const std::string& where) {
    ExpectKeys(entry, where, {"kind", "width", "height"});
    std::string kind = Text(Member(entry, where, "kind"), where + ".kind");
    if (kind != "png" && kind != "icon")
        Fail(where + ".kind", "\"" + kind + "\" is neither \"png\" nor \"icon\"");
    return IconResource{kind == "png" ? IconResource::Kind::kPNG : IconResource::Kind::kIcon,
                        Integer(Member(entry, where, "width"), where + ".width", 1, kLargestIconSide),
                        Integer(Member(entry, where, "height"), where + ".height", 1, kLargestIconSide)};
}

} // namespace

std::map<uint32, IconResource> ReadIcons(const Json& icons, const std::string& where) {
    if (!icons.is_object())
        Fail(where, "must be an object of resource ID: {kind, width, height}");
    std::map<uint32, IconResource> read;
    for (const auto& [idKey, entry] : icons.items()) {
        std::string at = where + ".\"" + idKey + "\"";
        read[Number(idKey, at)] = ReadIcon(entry, at);
    }
    return read;
}

} // namespace host
