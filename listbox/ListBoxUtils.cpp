// The bare numbers that go with 'LBUT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/ListBoxUtils.h"

#include "framework/failure/GuardedEntry.h"
#include "framework/widgets/CellAlignment.h"
#include "framework/widgets/SCIconPainter.h"

namespace {

constexpr FileTag kListBoxUtilsTag = MakeFileTag("LBUT");

// SCIconPainter's alignment codes; 0 draws at the left as well.
uint32 IconPainterAlignment(int16 iAlignment) {
    switch (iAlignment) {
    case kAlignLeft:
        return 1;
    case kAlignCenter:
        return 2;
    case kAlignRight:
        return 3;
    default:
        return 0;
    }
}

} // namespace

void ListBoxUtils::DrawIcon(const IGraphicsContext* iGraphicsContextP, uint32 iIconID, const PMRect& iRect,
                            int16 iAlignment, bool iEnabled) {
    GuardedEntry(kListBoxUtilsTag, 78, [&] {
        SCIconPainter(iIconID).DrawInContext(iGraphicsContextP, iRect, iEnabled,
                                             IconPainterAlignment(iAlignment));
    });
}
