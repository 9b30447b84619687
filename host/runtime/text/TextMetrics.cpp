#include "runtime/text/TextMetrics.h"

#include "sdk/text/PMString.h"

namespace host {

namespace {

// Whole numbers, so that text geometry in tests is exact. The picture port draws a monospace font
// scaled to each advance.
constexpr FontMetrics kNormalFont{6.0, 9.0, 3.0};
constexpr FontMetrics kLargeFont{7.0, 10.0, 4.0};

} // namespace

const FontMetrics& MetricsOf(const InterfaceFontInfo& font) {
    return font.fontID == kInterfaceFontLarge ? kLargeFont : kNormalFont;
}

bool IsInterfaceFont(int32 fontID) {
    return fontID == kInterfaceFontNormal || fontID == kInterfaceFontLarge;
}

PMReal TextWidth(const PMString& text, const InterfaceFontInfo& font) {
    return text.CharCount() * MetricsOf(font).advance;
}

} // namespace host
