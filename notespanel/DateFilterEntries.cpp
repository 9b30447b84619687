/*
 * Makes the date drop-downs' labels and finds the entry that shows a bound: entry i + 1 is
 * iMinutes[i], and 0 is an unset or unlisted time.
 */
#include "notespanel/DateFilterEntries.h"

#include "framework/formatting/IDTimeConversion.h"
#include "framework/text/TextConversions.h"
#include "notespanel/FilterDropDownEntries.h"
#include "notespanel/WithSeconds.h"

#include <string>

PMString DateEntryLabel(const kx::formatting::IDateTimeFormatter& iFormatter, uint64 iTicks) {
    const std::string text = ReplaceAllUTF8(iFormatter.Format({true, IDTimeToUnixMillis(IDTime{iTicks})}), 0,
                                            "\xE2\x80\xA9", "\n");
    PMString label(text.c_str(), PMString::kEncodingUTF8);
    label.SetTranslatable(kFalse);
    return label;
}

int32 EntryShowingDate(const std::vector<uint64>& iMinutes, const IDTime& iMinute) {
    return iMinute.GetTime() == 0 ? 0 : EntryShowing(iMinutes, iMinute.GetTime());
}

int32 EntryShowingBound(const std::vector<uint64>& iMinutes, const IDTime& iBound) {
    const int32 exact = EntryShowingDate(iMinutes, iBound);
    // A to date at 10:42:59 finds no entry, so it is cut to 10:42:00 and looked up again.
    return exact != 0 ? exact : EntryShowingDate(iMinutes, WithSeconds(iBound, 0));
}
