/*
 * Turns a recorded graphics call into one line of text. ToString writes the operation name, then
 * at most one of the image, art or numbers, in that order of preference. It then adds the matrix
 * and the shown text when they are present.
 */
#include "runtime/graphics/ports/GraphicsCall.h"

#include "runtime/base/HexID.h"
#include "runtime/text/UnicodeConversion.h"

#include <charconv>

namespace host {

namespace {

// The shortest text that reads back as the same double.
std::string Exact(PMReal value) {
    char text[32];
    // to_chars with no format gives the shortest form that reads back the same, so 0.1 stays "0.1"
    // and 20.0 becomes "20".
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string Joined(const std::vector<PMReal>& numbers) {
    std::string text;
    for (PMReal each : numbers)
        text += (text.empty() ? "" : " ") + Exact(each);
    return text;
}

std::string MatrixText(const PMMatrix& m) {
    // Entries in the order a, b, c, d, tx, ty; the identity translated by 2 and 3 prints as [1 0 0
    // 1 2 3].
    return "[" + Joined({m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty()}) + "]";
}

std::string ImageText(const ImageRecord& image) {
    return std::to_string(image.width) + "x" + std::to_string(image.height) + " row " +
           std::to_string(image.rowBytes) + " flags " + HexID(image.colorFlags) + " bits " +
           std::to_string(image.bitsPerPixel);
}

std::string ArtText(const HostArt& art) {
    std::string source;
    switch (art.source) {
    case HostArt::Source::kPNGResource:
        source = "png " + HexID(art.plugin) + ":" + std::to_string(art.resourceID);
        break;
    case HostArt::Source::kIconResource:
        source = "icon " + HexID(art.plugin) + ":" + std::to_string(art.resourceID);
        break;
    case HostArt::Source::kIconFile:
        source = "file " + UTF16ToUTF8(art.file);
        break;
    }
    // Width and height go through Exact, so whole sizes print without decimals, as in 16x16.
    return source + " " + Exact(art.width) + "x" + Exact(art.height);
}

} // namespace

std::string GraphicsCall::ToString() const {
    std::string line = operation;
    // An image wins over art and art over numbers, so a call carrying several shows only the
    // first.
    if (image)
        line += " " + ImageText(*image);
    else if (art)
        line += " " + ArtText(*art);
    else if (!numbers.empty())
        line += " " + Joined(numbers);
    if (matrix)
        line += " " + MatrixText(*matrix);
    // The text goes between quotes exactly as stored, with no escaping of quotes inside it.
    if (text)
        line += " font " + std::to_string(text->fontID) + " \"" + text->utf8 + "\"";
    return line;
}

} // namespace host
