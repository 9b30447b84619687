/*
 * Drives the notes panel's author and date filter drop-downs with no document open, so they list
 * only the filters stored in the session prefs. Each test stores prefs through Store, shows the
 * panel and fills the lists through the observer. It then picks entries as a user would and reads
 * back the entries, the selection and the stored prefs. The cases cover author names that look
 * like string keys, bounds cut to their minute, a refused command, a stray entry and a formatter
 * that cannot be made.
 */
#include "framework/formatting/DateTimeFormatters.h"
#include "notespanel/IQLRYSessionPrefs.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"
#include "notespanel/QuerySessionPrefs.h"
#include "notespanel/StoreSessionPrefs.h"
#include "runtime/errors/AlertRecorder.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IStringListControlData.h"
#include "tests/framework/formatting/UnusableLocale.h"
#include "tests/notespanel/NotesPanelFixture.h"
#include "tests/support/RefuseCommandPreDirty.h"
#include "tests/support/TestReportSite.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

IDTime December3At(int32 iHour, int32 iMinute, int32 iSecond) {
    IDTime time;
    time.SetTime(2026, 12, 3, iHour, iMinute, iSecond);
    return time;
}

// The drop-downs with no document open: they list the stored filters alone.
class FilterDropDownsTest : public NotesPanelFixture {
protected:
    static void Store(const std::function<void(IQLRYSetSessionPrefsCmdData&)>& iSetOne) {
        StoreSessionPrefs(kTestTag, 1, 2, iSetOne);
    }

    // Translates a copy of each entry before reading it, so the texts are what the drop-down
    // shows.
    std::vector<std::string> Entries(WidgetID iDropDown) {
        const InterfacePtr<IStringListControlData> entries(Widget(iDropDown));
        std::vector<std::string> texts;
        for (int32 i = 0; i < entries->Length(); ++i) {
            PMString text = entries->GetString(i);
            text.Translate();
            texts.push_back(text.GetUTF8String());
        }
        return texts;
    }
    int32 Selected(WidgetID iDropDown) {
        return InterfacePtr<IDropDownListController>(Widget(iDropDown))->GetSelected();
    }
    // As the user picks an entry: the drop-down tells the panel.
    void Pick(WidgetID iDropDown, int32 iEntry) {
        InterfacePtr<IDropDownListController>(Widget(iDropDown))->Select(iEntry, kTrue, kTrue);
    }
    static InterfacePtr<IQLRYSessionPrefs> Prefs() {
        return InterfacePtr<IQLRYSessionPrefs>(QuerySessionPrefs());
    }
};

TEST_F(FilterDropDownsTest, TheAuthorFilterIsListedAsTypedEvenWhenItLooksLikeAStringKey) {
    Store([](IQLRYSetSessionPrefsCmdData& ioData) {
        ioData.SetUserFilter(WideString(u"0x81C20diUserFilter_AllAuthors"));
    });
    ShowPanel();
    Observer().FillUserFilterList();
    const InterfacePtr<IStringListControlData> entries(Widget(kUserFilterWidgetID));
    // The list holds entry 0 plus the stored filter, which is listed even though no note offers
    // it.
    ASSERT_EQ(entries->Length(), 2);
    EXPECT_FALSE(entries->GetString(1).IsTranslatable());
    EXPECT_EQ(Selected(kUserFilterWidgetID), 1);
    EXPECT_FALSE(Widget(kUserFilterWidgetID)->IsEnabled()) << "no document is open";
}

TEST_F(FilterDropDownsTest, TheStoredBoundsAreListedCutToTheMinuteAndSelected) {
    Store([](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetFromDate(December3At(10, 15, 0)); });
    Store([](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetToDate(December3At(11, 30, 59)); });
    ShowPanel();
    Observer().FillDateFilterLists();
    for (WidgetID dropDown : {kFromDateWidgetID, kToDateWidgetID})
        EXPECT_EQ(Entries(dropDown).size(), 3u) << dropDown.Get();
    EXPECT_EQ(Entries(kFromDateWidgetID), Entries(kToDateWidgetID));
    // From 10:15 is entry 1, and to 11:30 is entry 2.
    EXPECT_EQ(Selected(kFromDateWidgetID), 1);
    EXPECT_EQ(Selected(kToDateWidgetID), 2);
}

TEST_F(FilterDropDownsTest, AFailedCommandKeepsTheFilterInForceAndShowsItAgain) {
    Store([](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetFromDate(December3At(10, 15, 0)); });
    Store([](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetToDate(December3At(11, 30, 59)); });
    ShowPanel();
    Observer().FillDateFilterLists();
    // Clears the alerts left by setup, so that each case counts only its own.
    host::AlertRecorder::Clear();

    struct Case {
        const char* name;
        WidgetID dropDown;
        int32 entry;
        int32 shownAgain;
    };
    const std::vector<Case> cases = {
        {"from: a later minute", kFromDateWidgetID, 2, 1},
        {"from: no limit", kFromDateWidgetID, 0, 1},
        {"to: an earlier minute", kToDateWidgetID, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets up the refusal of the command the next pick sends, so the pick fails.
        RefuseCommandPreDirty(5);
        Pick(c.dropDown, c.entry);
        // The drop-down goes back to the entry of the bound still in force.
        EXPECT_EQ(Selected(c.dropDown), c.shownAgain);
        EXPECT_EQ(host::AlertRecorder::Alerts().size(), 1u) << "the failure is shown";
        host::AlertRecorder::Clear();
        EXPECT_EQ(Prefs()->GetFromDate(), December3At(10, 15, 0));
        EXPECT_EQ(Prefs()->GetToDate(), December3At(11, 30, 59));
        // The members kept their values: a refill selects the entries of the stored bounds.
        Observer().FillDateFilterLists();
        EXPECT_EQ(Selected(kFromDateWidgetID), 1);
        EXPECT_EQ(Selected(kToDateWidgetID), 2);
    }
}

TEST_F(FilterDropDownsTest, PickedBoundsAreStoredForTheirWholeMinute) {
    Store([](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetFromDate(December3At(10, 15, 0)); });
    Store([](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetToDate(December3At(11, 30, 59)); });
    ShowPanel();
    Observer().FillDateFilterLists();

    Pick(kToDateWidgetID, 1);
    // Entry 1 is 10:15; as a to bound it is stored with seconds 59, so that it covers the whole
    // minute.
    EXPECT_EQ(Prefs()->GetToDate(), December3At(10, 15, 59));
    Pick(kFromDateWidgetID, 2);
    // As a from bound, 11:30 is stored with seconds 0.
    EXPECT_EQ(Prefs()->GetFromDate(), December3At(11, 30, 0));
    Pick(kFromDateWidgetID, 0);
    // Entry 0 clears the from bound to an empty IDTime.
    EXPECT_EQ(Prefs()->GetFromDate(), IDTime{});
    EXPECT_THAT(AlertTexts(), testing::IsEmpty());
}

TEST_F(FilterDropDownsTest, AnEntryPastTheListedTimesChangesNothing) {
    Store([](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetFromDate(December3At(10, 15, 0)); });
    ShowPanel();
    Observer().FillDateFilterLists();
    // An entry the panel did not put there, as a drop-down out of step with the panel would hold.
    InterfacePtr<IStringListControlData>(Widget(kFromDateWidgetID))->AddString(PMString("stray"));
    // With only the from bound stored, the list is entry 0 and 10:15, so the stray string is entry
    // 2, past every listed time.
    Pick(kFromDateWidgetID, 2);
    EXPECT_EQ(Prefs()->GetFromDate(), December3At(10, 15, 0));
    EXPECT_THAT(AlertTexts(), testing::IsEmpty());
}

TEST_F(FilterDropDownsTest, AFormatterThatCannotBeMadeLeavesBothListsAsTheyWere) {
    Store([](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetFromDate(December3At(10, 15, 0)); });
    Store([](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetToDate(December3At(11, 30, 59)); });
    ShowPanel();
    Observer().FillDateFilterLists();
    const std::vector<std::string> before = Entries(kFromDateWidgetID);
    ASSERT_EQ(before.size(), 3u);

    ChooseLocaleICUCannotUse(u"M/d/yyyy");
    // Drops the cached formatters, so the next fill must make a new one under the unusable locale.
    kx::formatting::ReleaseDateTimeFormatters();
    EXPECT_THROW(Observer().FillDateFilterLists(), std::runtime_error);
    EXPECT_EQ(Entries(kFromDateWidgetID), before);
    EXPECT_EQ(Entries(kToDateWidgetID), before);
    EXPECT_EQ(Selected(kFromDateWidgetID), 1);
    EXPECT_EQ(Selected(kToDateWidgetID), 2);
}

} // namespace
