/*
 * Reads a resource file's icons object into a map keyed by resource ID. It checks each entry's
 * keys, kind, size and optional pixel rows. Errors go to Fail with a path built from where, for
 * example where."1000".width.
 */
#include "runtime/graphics/icons/IconResourceReading.h"

namespace host {

namespace {

using namespace json_reading;

// A picture's size must fit the host's image records.
constexpr int32 kLargestIconSide = 32767;

// The rows of a picture of the size given: exactly its height of rows, each of its width in '#' and '.'.
std::vector<std::string> ReadPixels(const Json& rows, const std::string& where, const IconResource& icon) {
    std::vector<std::string> read;
    EachElement(rows, where, [&](const Json& row, const std::string& at) {
        // Checked before the row is added, so the first extra row is reported at once.
        if (static_cast<int32>(read.size()) == icon.height)
            Fail(where, "holds more rows than the height, " + std::to_string(icon.height));
        std::string pixels = Text(row, at);
        if (static_cast<int32>(pixels.size()) != icon.width)
            Fail(at, "must be " + std::to_string(icon.width) + " pixels long, as the width");
        // A row such as "#.x" fails here even at the right width.
        if (pixels.find_first_not_of("#.") != std::string::npos)
            Fail(at, "may hold only '#' (painted) and '.' (clear)");
        read.push_back(std::move(pixels));
    });
    // Too few rows can only be caught after every element is seen.
    if (static_cast<int32>(read.size()) != icon.height)
        Fail(where, "must hold " + std::to_string(icon.height) + " rows, as the height");
    return read;
}

IconResource ReadIcon(const Json& entry, const std::string& where) {
    ExpectKeys(entry, where, {"kind", "width", "height", "pixels"});
    std::string kind = Text(Member(entry, where, "kind"), where + ".kind");
    if (kind != "png" && kind != "icon")
        Fail(where + ".kind", "\"" + kind + "\" is neither \"png\" nor \"icon\"");
    // Width and height are read and limited to 1 through kLargestIconSide before the pixels, since
    // ReadPixels measures rows against them.
    IconResource icon{kind == "png" ? IconResource::Kind::kPNG : IconResource::Kind::kIcon,
                      Integer(Member(entry, where, "width"), where + ".width", 1, kLargestIconSide),
                      Integer(Member(entry, where, "height"), where + ".height", 1, kLargestIconSide),
                      {}};
    // Without pixels the row list stays empty, and the picture is a box of its size.
    if (entry.contains("pixels"))
        icon.pixels = ReadPixels(entry["pixels"], where + ".pixels", icon);
    return icon;
}

} // namespace

std::map<uint32, IconResource> ReadIcons(const Json& icons, const std::string& where) {
    if (!icons.is_object())
        Fail(where, "must be an object of resource ID: {kind, width, height, pixels?}");
    std::map<uint32, IconResource> read;
    for (const auto& [idKey, entry] : icons.items()) {
        std::string at = where + ".\"" + idKey + "\"";
        // Object keys are text, so the ID is parsed from the key; if two keys give the same
        // number, the one read last wins.
        read[Number(idKey, at)] = ReadIcon(entry, at);
    }
    return read;
}

} // namespace host
