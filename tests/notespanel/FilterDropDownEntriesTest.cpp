/*
 * Checks ReplaceEntriesAfterFirst, which rewrites a drop-down's entries behind entry 0, and its
 * failure on a widget without a string list. It also checks EntryShowing, which maps a value to
 * the entry that shows it.
 */
#include "notespanel/FilterDropDownEntries.h"

#include "framework/failure/FailThrow.h"
#include "notespanel/PanelObserverTag.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IStringListControlData.h"
#include "tests/framework/widgets/WidgetHelperFixture.h"

namespace {

class FilterDropDownEntriesTest : public WidgetHelperFixture {
protected:
    std::vector<std::string> Entries() {
        const InterfacePtr<IStringListControlData> entries(Widget(kDropDown));
        std::vector<std::string> texts;
        for (int32 i = 0; i < entries->Length(); ++i)
            texts.push_back(entries->GetString(i).GetUTF8String());
        return texts;
    }
};

std::vector<PMString> Labels(std::initializer_list<const char*> iTexts) {
    std::vector<PMString> labels;
    for (const char* text : iTexts)
        labels.emplace_back(text);
    return labels;
}

} // namespace

TEST_F(FilterDropDownEntriesTest, KeepsEntryZeroAndReplacesTheRest) {
    // The drop-down starts as "All", "Bob".
    const std::vector<std::pair<std::vector<PMString>, std::vector<std::string>>> refills = {
        {Labels({"Ann", "Zoe"}), {"All", "Ann", "Zoe"}},
        {Labels({"Ann", "Bob", "Carl", "Zoe"}), {"All", "Ann", "Bob", "Carl", "Zoe"}},
        {Labels({}), {"All"}},
        {Labels({"Zoe"}), {"All", "Zoe"}},
    };
    for (const auto& [labels, expected] : refills) {
        // Each refill starts from the previous one's result, so the list grows, shrinks to entry 0
        // alone and grows again, while entry 0 keeps its text throughout.
        ReplaceEntriesAfterFirst(Widget(kDropDown), labels, 1277);
        EXPECT_EQ(Entries(), expected);
    }
    EXPECT_EQ(InterfacePtr<IDropDownListController>(Widget(kDropDown))->GetSelected(), 0);
}

TEST_F(FilterDropDownEntriesTest, AViewWithoutEntriesIsAProgrammingError) {
    // The bare widget has no entries, so the call fails silently and raises an alert built from
    // the panel observer tag and the code 1277 it was given.
    EXPECT_EQ(
        CatchFailure([&] { ReplaceEntriesAfterFirst(Widget(kBareWidget), Labels({"Ann"}), 1277); }).GetCode(),
        SCSilentFailCode);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{BugCode(kPanelObserverTag, 1277)});
}

TEST(FilterDropDownEntryTest, ShowsAValueAfterEntryZeroOrEntryZero) {
    const std::vector<uint64> values = {10, 20, 30};
    // The value at index i shows as entry i + 1, so 30 is entry 3; an unlisted value, or any value
    // in an empty list, gives entry 0.
    EXPECT_EQ(EntryShowing(values, uint64{10}), 1);
    EXPECT_EQ(EntryShowing(values, uint64{30}), 3);
    EXPECT_EQ(EntryShowing(values, uint64{25}), 0);
    EXPECT_EQ(EntryShowing(std::vector<uint64>{}, uint64{10}), 0);
}
