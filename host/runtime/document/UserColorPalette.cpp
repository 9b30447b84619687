/*
 * Holds the fixed table of named user colours and answers lookups by index and by name. Index 0 is
 * reserved, so name lookups and name listings begin at 1.
 */
#include "runtime/document/UserColorPalette.h"

#include <array>

namespace host {

namespace {

struct NamedColor {
    const char* name;
    PMRGBColor color;
};

constexpr std::array<NamedColor, 13> kPalette{{
    {"grey", {0.5, 0.5, 0.5}},
    {"red", {0.9, 0.1, 0.1}},
    {"orange", {1.0, 0.55, 0.0}},
    {"yellow", {0.95, 0.85, 0.1}},
    {"green", {0.2, 0.7, 0.2}},
    {"teal", {0.0, 0.5, 0.5}},
    {"cyan", {0.1, 0.8, 0.9}},
    {"blue", {0.15, 0.35, 0.9}},
    {"violet", {0.55, 0.3, 0.85}},
    {"magenta", {0.9, 0.2, 0.7}},
    {"brown", {0.55, 0.35, 0.15}},
    {"olive", {0.5, 0.5, 0.1}},
    {"pink", {1.0, 0.6, 0.7}},
}};

} // namespace

int32 UserColorCount() {
    return static_cast<int32>(kPalette.size());
}

PMRGBColor UserColor(int32 index) {
    // Any index outside 1 to count-1, including 0 and negatives, falls back to the entry at index
    // 0, so 13 gives grey.
    return index > 0 && index < UserColorCount() ? kPalette[static_cast<std::size_t>(index)].color
                                                 : kPalette[0].color;
}

std::optional<int32> UserColorNamed(const std::string& name) {
    // The search starts at 1, so the name of the reserved entry is never matched.
    for (std::size_t i = 1; i < kPalette.size(); ++i) {
        if (name == kPalette[i].name)
            return static_cast<int32>(i);
    }
    return std::nullopt;
}

std::string UserColorName(int32 index) {
    return index > 0 && index < UserColorCount() ? kPalette[static_cast<std::size_t>(index)].name : "";
}

std::string UserColorNames() {
    std::string names;
    for (std::size_t i = 1; i < kPalette.size(); ++i)
        names += (i > 1 ? ", " : "") + std::string(kPalette[i].name);
    return names;
}

} // namespace host
