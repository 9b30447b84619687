/*
 * Answers UI colour lookups from the interface colour table, writing a default colour and
 * returning false for unknown codes.
 */
#include "runtime/graphics/colors/HostUIColorTable.h"

#include "runtime/graphics/colors/InterfaceColors.h"

namespace host {

bool16 HostUIColorTable::GetUIColor(int32 colorCode, PMRGBColor& oColor) const {
    const std::optional<PMRGBColor> color = InterfaceColor(colorCode);
    oColor = color.value_or(PMRGBColor{});
    return color ? kTrue : kFalse;
}

} // namespace host
