#pragma once

#include "sdk/graphics/PMReal.h"
#include "sdk/text/InterfaceFontInfo.h"

class PMString;

namespace host {

// How the host measures text, kept here and nowhere else so that every width, ellipsis and text position
// is exact: each UTF-16 unit of a text is the font's advance wide, whatever the character, and its line
// reaches ascent above and descent below the baseline.
struct FontMetrics {
    PMReal advance;
    PMReal ascent;
    PMReal descent;

    PMReal LineHeight() const { return ascent + descent; }
};

// The metrics of an interface font; a font number the host has no font of measures as the normal font.
const FontMetrics& MetricsOf(const InterfaceFontInfo& font);
// Whether the host has an interface font of the number.
bool IsInterfaceFont(int32 fontID);
PMReal TextWidth(const PMString& text, const InterfaceFontInfo& font);

} // namespace host
