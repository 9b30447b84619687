#include "framework/formatting/DateTimeFormatters.h"

#include "framework/failure/BugAlert.h"
#include "framework/formatting/CreateDateTimeFormatter.h"

namespace kx::formatting {

namespace {

constexpr FileTag kFileTag = MakeFileTag("*DTF");

DateTimeFormatterPtr mTableDateFormatter;
DateTimeFormatterPtr mTableDateTimeFormatter;
DateTimeFormatterPtr mEditDateFormatter;
DateTimeFormatterPtr mEditDateTimeFormatter;

struct SharedFormatter {
    DateTimeFormatterPtr* formatter;
    uint32 withTime;
    uint32 editStyle;
    SourceLine checkLine;
    const char* name;
};

constexpr SharedFormatter kSharedFormatters[] = {
    {&mTableDateFormatter, 0, 0, 663, "mTableDateFormatter"},
    {&mTableDateTimeFormatter, 1, 0, 666, "mTableDateTimeFormatter"},
    {&mEditDateFormatter, 0, 1, 669, "mEditDateFormatter"},
    {&mEditDateTimeFormatter, 1, 1, 672, "mEditDateTimeFormatter"},
};

DateTimeFormatterPtr MadeOnFirstUse(DateTimeFormatterPtr& ioFormatter, uint32 iWithTime) {
    if (!ioFormatter) {
        ioFormatter = CreateDateTimeFormatter(iWithTime, 0);
    }
    return ioFormatter;
}

} // namespace

DateTimeFormatterPtr GetTableDateFormatter() {
    return MadeOnFirstUse(mTableDateFormatter, 0);
}

DateTimeFormatterPtr GetTableDateTimeFormatter() {
    return MadeOnFirstUse(mTableDateTimeFormatter, 1);
}

void RebuildDateTimeFormatters() {
    for (const SharedFormatter& shared : kSharedFormatters) {
        *shared.formatter = CreateDateTimeFormatter(shared.withTime, shared.editStyle);
        if (!*shared.formatter) {
            SCCheckFailed(kFileTag, shared.checkLine, shared.name);
        }
    }
}

void ReleaseDateTimeFormatters() {
    for (const SharedFormatter& shared : kSharedFormatters) {
        shared.formatter->reset();
    }
}

} // namespace kx::formatting
