/*
 * Checks the two builders behind the panel's filter drop-downs, each returning one sorted list
 * from TakeSorted. AuthorFilterChoices gathers author names plus the current filter.
 * DateFilterChoices gathers modification times plus the current bounds, one entry per minute.
 */
#include "notespanel/AuthorFilterChoices.h"
#include "notespanel/DateFilterChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

WideString Wide(const char16_t* iText) {
    return WideString(iText);
}

// Turns names into UTF-8 so that failures print readable lists.
std::vector<std::string> Texts(const std::vector<PMString>& iNames) {
    std::vector<std::string> texts;
    for (const PMString& name : iNames)
        texts.push_back(name.GetUTF8String());
    return texts;
}

// Builds a time on day iDay of the fixed test month.
IDTime At(int32 iDay, int32 iHour, int32 iMinute, int32 iSecond) {
    IDTime time;
    time.SetTime(2026, 12, iDay, iHour, iMinute, iSecond);
    return time;
}

} // namespace

TEST(AuthorFilterChoicesTest, NamesEveryAuthorOnceSortedWithoutCaseAndKeepsTheFilter) {
    struct Case {
        const char* name;
        const char16_t* filter;
        std::vector<const char16_t*> authorsOffered;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"no notes, no filter", u"", {}, {}},
        {"duplicates go", u"", {u"Zoe", u"Bob", u"Zoe", u"Bob", u"Ann"}, {"Ann", "Bob", "Zoe"}},
        {"a filter no note has stays, sorted in", u"Bob", {u"Zoe", u"Ann"}, {"Ann", "Bob", "Zoe"}},
        {"the filter is not listed twice", u"Ann", {u"Ann", u"Zoe"}, {"Ann", "Zoe"}},
        {"case tells names apart, the first offered first",
         u"",
         {u"anna", u"Bob", u"Anna"},
         {"anna", "Anna", "Bob"}},
        {"the filter comes before equal-sorting authors", u"Anna", {u"anna"}, {"Anna", "anna"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filter is given first; an empty filter adds no entry, as the first case shows.
        AuthorFilterChoices choices(Wide(c.filter));
        for (const char16_t* author : c.authorsOffered)
            choices.Add(Wide(author));
        // Names compare without case for their order but with case for repeats, and equal-sorting
        // names keep the order they came in, with the filter ahead of any author. For example,
        // anna, Bob, Anna gives anna, Anna, Bob.
        EXPECT_EQ(Texts(choices.TakeSorted()), c.expected);
    }
}

TEST(AuthorFilterChoicesTest, EveryNameIsUntranslatableTheFilterToo) {
    // An author named like one of the plug-in's string keys must be shown as typed, not translated.
    AuthorFilterChoices choices(Wide(u"0x81C20diUserFilter_AllAuthors"));
    choices.Add(Wide(u"0x81C20diOverview_PanelName"));
    // Both the filter and the added author must come back with translation off.
    for (const PMString& name : choices.TakeSorted())
        EXPECT_FALSE(name.IsTranslatable()) << name.GetUTF8String();
}

TEST(DateFilterChoicesTest, ListsEachMinuteOnceInOrderWithTheCurrentBounds) {
    struct Case {
        const char* name;
        IDTime from;
        IDTime to;
        std::vector<IDTime> modified;
        std::vector<IDTime> expected;
    };
    const std::vector<Case> cases = {
        {"nothing set, no notes", IDTime{}, IDTime{}, {}, {}},
        {"two notes of one minute give one entry",
         IDTime{},
         IDTime{},
         {At(3, 10, 15, 7), At(3, 10, 15, 42)},
         {At(3, 10, 15, 0)}},
        {"minutes sorted, repeats apart from each other go",
         IDTime{},
         IDTime{},
         {At(4, 9, 0, 1), At(3, 10, 15, 7), At(4, 9, 0, 59), At(3, 10, 15, 0)},
         {At(3, 10, 15, 0), At(4, 9, 0, 0)}},
        {"a to date no note has stays, cut to its minute",
         IDTime{},
         At(5, 18, 30, 59),
         {At(3, 10, 15, 7)},
         {At(3, 10, 15, 0), At(5, 18, 30, 0)}},
        {"the to date's minute is not listed twice",
         IDTime{},
         At(3, 10, 15, 59),
         {At(3, 10, 15, 7)},
         {At(3, 10, 15, 0)}},
        {"the from date is listed as it stands",
         At(2, 8, 0, 0),
         IDTime{},
         {At(3, 10, 15, 7)},
         {At(2, 8, 0, 0), At(3, 10, 15, 0)}},
        {"from and to in one minute", At(3, 10, 15, 0), At(3, 10, 15, 59), {}, {At(3, 10, 15, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty IDTime bounds add no entry. The from bound is listed unchanged, while the to bound
        // is cut to its minute.
        DateFilterChoices choices(c.from, c.to);
        for (const IDTime& time : c.modified)
            choices.Add(time);
        // TakeSorted gives raw GetTime values, so the expected times are converted to match.
        std::vector<uint64> expected;
        for (const IDTime& time : c.expected)
            expected.push_back(time.GetTime());
        // For instance, 10:15:07 and 10:15:42 on day 3 both become the single entry 10:15:00.
        EXPECT_EQ(choices.TakeSorted(), expected);
    }
}
