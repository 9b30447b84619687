// The bare numbers that go with '*LCN' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/painters/TimeCellPainters.h"

#include "framework/failure/BugAlert.h"
#include "framework/formatting/DateTimeFormatters.h"
#include "framework/formatting/IDTimeConversion.h"
#include "framework/text/KeyStrings.h"
#include "framework/text/TextConversions.h"
#include "framework/widgets/CellAlignment.h"
#include "listbox/painters/CellPainterChecks.h"
#include "listbox/painters/CellTextPainter.h"
#include "listbox/views/ListBoxPaintScope.h"
#include "sdk/text/WideString.h"
#include "sdk/time/IDTime.h"

#include <exception>
#include <optional>
#include <string>

namespace {

using kx::formatting::DateTimeFormatterPtr;
using kx::formatting::OptionalTime;

constexpr SourceLine kFormatterFailedLine = 458;

DateTimeFormatterPtr TableFormatter(int32 iFormatKind) {
    return iFormatKind == kTimeCellDateAndTime ? kx::formatting::GetTableDateTimeFormatter()
                                               : kx::formatting::GetTableDateFormatter();
}

// The formatter's text, or none when the formatter cannot be made or fails (ICU refused the user's
// settings). A missing formatter is a programming error and travels on.
std::optional<std::string> FormattedTime(const OptionalTime& iTime, int32 iFormatKind) {
    try {
        const DateTimeFormatterPtr formatter = TableFormatter(iFormatKind);
        if (!formatter)
            SCCheckFailed(kCellPainterFileTag, 455, "formatterP");
        return formatter->Format(iTime);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void DrawDateTimeCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, OptionalTime iTime,
                      uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows, int32 iFormatKind,
                      const PMRGBColor* iColorP) {
    CheckGraphicsContextArgument(iGraphicsContextP, 426);
    if (!iTime.set)
        return;
    const std::optional<std::string> text = FormattedTime(iTime, iFormatKind);
    if (!text) {
        ReportCellPaintFailure(kCellPainterFileTag, kFormatterFailedLine);
        return;
    }
    DrawCellText(iGraphicsContextP, iCell, MakeUntranslatable(UTF8ToWideWithNewlines(*text)), kAlignLeft,
                 iEnabled, iSelected, iEnlargedRows, iColorP);
}

void DrawIDTimeCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, const IDTime& iTime,
                    uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows, int32 iFormatKind,
                    const PMRGBColor* iColorP) {
    CheckGraphicsContextArgument(iGraphicsContextP, 399);
    if (iTime.GetTime() == 0)
        return;
    DrawDateTimeCell(iGraphicsContextP, iCell, OptionalTime{true, IDTimeToUnixMillis(iTime)}, iEnabled,
                     iSelected, iEnlargedRows, iFormatKind, iColorP);
}
