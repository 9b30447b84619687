#include "runtime/graphics/colors/InterfaceColors.h"

#include "sdk/graphics/DVUtils.h"

#include <array>

namespace host {

namespace {

struct Level {
    int red;
    int green;
    int blue;
};

struct TableEntry {
    int32 code;
    Level bright;
    Level dark;
};

// Levels 0 to 255 of the bright and the dark look.
constexpr std::array<TableEntry, 7> kInterfaceColors{{
    {0, {0, 0, 0}, {255, 255, 255}},        // text of a pressed title
    {7, {200, 200, 200}, {90, 90, 90}},     // background of a pressed title
    {12, {0, 0, 0}, {255, 255, 255}},       // a list cell's own colour
    {15, {150, 150, 150}, {120, 120, 120}}, // disabled text
    {16, {0, 120, 215}, {38, 79, 120}},     // background of a selected row
    {17, {255, 255, 255}, {255, 255, 255}}, // text of a selected row
    {55, {0, 0, 0}, {230, 230, 230}},       // ordinary text
}};

PMRGBColor FromLevels(const Level& level) {
    return {level.red / 255.0, level.green / 255.0, level.blue / 255.0};
}

} // namespace

std::optional<PMRGBColor> InterfaceColor(int32 colorCode) {
    for (const TableEntry& each : kInterfaceColors) {
        if (each.code == colorCode)
            return FromLevels(dv_utils::IsUIInterfaceBright() ? each.bright : each.dark);
    }
    return std::nullopt;
}

} // namespace host
