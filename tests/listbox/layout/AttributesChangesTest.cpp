/*
 * Tests how ISCListBoxAttributes reports changes to its host and stores them. Each parameterized
 * ChangeCase runs against three columns and checks four things: the stored form changes, pre-dirty
 * announcements grow by the case's count, the changed flag follows the case, and no error is left
 * pending. The same cases check that a refused announcement writes nothing and that a repeat
 * writes nothing. Plain options are checked to be stored without any announcement.
 * RemoveSortColumn is tested with a logging title strip, which a rows view reaches through a
 * database UID.
 */
#include "listbox/views/PCSCListBoxContentView.h"
#include "listbox/views/PCSCListBoxHeaderView.h"
#include "runtime/database/DataBase.h"
#include "tests/listbox/layout/AttributesFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;

// Columns 1 (visible, the first key), 2 (visible) and 3 (hidden).
class AttributesChangeFixture : public AttributesFixture {
protected:
    // Clears the changed flag after the setup so that each case starts out unchanged.
    void SetUp() override {
        AttributesFixture::SetUp();
        AddColumns({{1, "a"}, {2, "b"}, {3, "c", kFalse}});
        mAttributes.SetSortColumn(1, 1);
        mAttributes.SetChanged(kFalse);
    }
};

// One operation under test, together with what the three parameterized tests expect of it.
struct ChangeCase {
    const char* name;
    // Answers kTrue when the operation reports a change; operations without an answer answer kTrue.
    std::function<uint16(ISCListBoxAttributes&)> change;
    // Whether the change marks the layout changed.
    bool notifies;
    // One for the change, one more for the changed flag.
    int preDirties;
};

class AttributesChangeTest : public AttributesChangeFixture,
                             public testing::WithParamInterface<ChangeCase> {};

TEST_P(AttributesChangeTest, IsAnnouncedToTheHost) {
    const std::vector<uint8> before = Stored();
    const int preDirties = PreDirties();
    // Each case answers kTrue on first use against the fixture's state; operations that return
    // nothing answer through Done.
    EXPECT_EQ(GetParam().change(mAttributes), kTrue);
    EXPECT_NE(Stored(), before);
    EXPECT_EQ(PreDirties(), preDirties + GetParam().preDirties);
    EXPECT_EQ(mAttributes.IsChanged(), GetParam().notifies ? kTrue : kFalse);
    EXPECT_EQ(TakePendingError(), kSuccess);
}

// The announcement comes before the write: when the host refuses it, nothing is written.
TEST_P(AttributesChangeTest, ThatTheHostRefusesChangesNothing) {
    const std::vector<uint8> before = Stored();
    // The host refuses the announcement with 42, which should come back as the pending error. Host
    // call faults are switched off before the stored form is read back.
    RefusePreDirty(42);
    GetParam().change(mAttributes);
    EXPECT_EQ(TakePendingError(), 42);
    host::HostCallFaults::Off();
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(AlertTexts().empty());
}

// The second application must find nothing to do: the stored bytes and the pre-dirty count stay as
// after the first.
TEST_P(AttributesChangeTest, DoneAgainIsNoChange) {
    GetParam().change(mAttributes);
    const std::vector<uint8> before = Stored();
    const int preDirties = PreDirties();
    GetParam().change(mAttributes);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(PreDirties(), preDirties);
}

// Fits operations that return nothing to the change signature, answering kTrue.
uint16 Done(const std::function<void()>& iChange) {
    iChange();
    return kTrue;
}

// Each test is named after its case. Cases that mark the layout changed expect two pre-dirties,
// one for the change and one for the changed flag; the others expect one.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributesChangeTest,
    testing::Values(
        ChangeCase{"SetTitleHeight",
                   [](ISCListBoxAttributes& a) { return Done([&] { a.SetTitleHeight(18.0, 0); }); }, false,
                   1},
        ChangeCase{"SetRowHeight",
                   [](ISCListBoxAttributes& a) { return Done([&] { a.SetRowHeight(16.0, 1); }); }, false, 1},
        ChangeCase{"SetLastColumnStretched",
                   [](ISCListBoxAttributes& a) { return Done([&] { a.SetLastColumnStretched(kTrue); }); },
                   false, 1},
        ChangeCase{"SetSelectionEnabled",
                   [](ISCListBoxAttributes& a) { return Done([&] { a.SetSelectionEnabled(kFalse); }); },
                   false, 1},
        ChangeCase{"SetChanged", [](ISCListBoxAttributes& a) { return Done([&] { a.SetChanged(kTrue); }); },
                   true, 1},
        ChangeCase{"SetColumnTitle",
                   [](ISCListBoxAttributes& a) { return a.SetColumnTitle(2, PMString("new")); }, false, 1},
        ChangeCase{"SetColumnScalable",
                   [](ISCListBoxAttributes& a) { return a.SetColumnScalable(2, kFalse); }, false, 1},
        ChangeCase{"SetColumnPosition", [](ISCListBoxAttributes& a) { return a.SetColumnPosition(2, 5); },
                   true, 2},
        ChangeCase{"SetColumnSortAscending",
                   [](ISCListBoxAttributes& a) { return a.SetColumnSortAscending(1, 0); }, true, 2},
        ChangeCase{"SetColumnWidth", [](ISCListBoxAttributes& a) { return a.SetColumnWidth(2, 60.0, 0); },
                   true, 2},
        ChangeCase{"SetSortColumnFirst", [](ISCListBoxAttributes& a) { return a.SetSortColumn(2, 0); }, true,
                   2},
        ChangeCase{"SetSortColumnLast", [](ISCListBoxAttributes& a) { return a.SetSortColumn(2, 1); }, true,
                   2},
        ChangeCase{"SetSortColumnOnly", [](ISCListBoxAttributes& a) { return a.SetSortColumn(2, 2); }, true,
                   2},
        ChangeCase{"HideColumn",
                   [](ISCListBoxAttributes& a) { return Done([&] { a.HideColumn(1, nullptr, nullptr); }); },
                   true, 2},
        ChangeCase{"ShowColumn", [](ISCListBoxAttributes& a) { return a.ShowColumn(3, 1); }, true, 2},
        ChangeCase{"AddColumn",
                   [](ISCListBoxAttributes& a) {
                       return a.AddColumn(4, PMString("d"), kTrue, 30.0, 10.0, kAlignLeft);
                   },
                   false, 1},
        ChangeCase{"RemoveColumn",
                   [](ISCListBoxAttributes& a) {
                       return Done([&] { a.RemoveColumn(2, nullptr, nullptr, nullptr); });
                   },
                   false, 1}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// Under refusal, every operation that answers reports kFalse. The out-parameters start at 7, so a
// sum of 0 shows that RemoveColumn and HideColumn both wrote 0.
TEST_F(AttributesChangeFixture, ARefusedChangeAnswersThatNothingChanged) {
    RefusePreDirty(42);
    EXPECT_EQ(mAttributes.SetColumnWidth(2, 60.0, 0), kFalse);
    EXPECT_EQ(mAttributes.SetSortColumn(2, 0), kFalse);
    EXPECT_EQ(mAttributes.ShowColumn(3, 1), kFalse);
    EXPECT_EQ(mAttributes.AddColumn(4, PMString("d"), kTrue, 30.0, 10.0, kAlignLeft), kFalse);
    uint16 removed = 7, wasVisible = 7;
    mAttributes.RemoveColumn(2, &removed, nullptr, nullptr);
    mAttributes.HideColumn(1, &wasVisible, nullptr);
    EXPECT_EQ(removed + wasVisible, 0);
    EXPECT_EQ(TakePendingError(), 42);
}

// These setters neither announce a pre-dirty nor mark the layout changed.
TEST_F(AttributesChangeFixture, ThePlainOptionsAreStoredDirectly) {
    const int preDirties = PreDirties();
    mAttributes.SetEnlargedRows(kTrue);
    mAttributes.SetEnlargedTitles(kTrue);
    mAttributes.SetMultipleSelection(kTrue);
    mAttributes.SetMaxSelectionCount(7);
    mAttributes.SetVariableRowHeights(kTrue);
    mAttributes.SetHorizontalScrollBarIndent(3);
    mAttributes.SetHasScrollBar(kTrue);
    mAttributes.SetTitleStripExtraHeight(4.5);
    EXPECT_EQ(PreDirties(), preDirties);
    EXPECT_EQ(mAttributes.IsEnlargedRows() + mAttributes.IsEnlargedTitles() +
                  mAttributes.IsMultipleSelection() + mAttributes.HasVariableRowHeights() +
                  mAttributes.HasScrollBar(),
              5);
    EXPECT_EQ(mAttributes.GetMaxSelectionCount(), 7);
    EXPECT_EQ(mAttributes.GetHorizontalScrollBarIndent(), 3u);
    PMReal extra = 0.0;
    EXPECT_EQ(mAttributes.GetTitleStripExtraHeight(extra), 4.5);
    EXPECT_EQ(mAttributes.IsChanged(), kFalse);
}

// The rows view that names the title strip, and the strip that logs what it is asked to hide.
class TitleStripRowsView : public PCSCListBoxContentView {
public:
    using PCSCListBoxContentView::PCSCListBoxContentView;
    // Reports titleStripUID instead of asking anything else, so a test can point it at a strip or
    // at none.
    UID* GetTitleStripUID(UID* oUID) override {
        *oUID = titleStripUID;
        return oUID;
    }
    UID titleStripUID = kInvalidUID;
};

class LoggingTitleStrip : public PCSCListBoxHeaderView {
public:
    using PCSCListBoxHeaderView::PCSCListBoxHeaderView;
    // Records the calls instead of hiding anything, so the tests can check which marks were hidden
    // and in what order.
    void HideAllTitleButtons() override { log.push_back("HideAllTitleButtons"); }
    void HideSortMarkButtons(uint32 iPriority) override {
        log.push_back("HideSortMarkButtons " + std::to_string(iPriority));
    }
    std::vector<std::string> log;
};

// The list box and its title strip in one database; the list box's rows view names the strip.
class RemoveSortColumnTest : public AttributesFixture {
protected:
    // Both bosses offer their views as IControlView and are held in one database. The strip's UID
    // is handed to the rows view, which is how the attributes reach the strip from the list box.
    void SetUp() override {
        AttributesFixture::SetUp();
        mBoss.Offer(IControlView::kDefaultIID, static_cast<IControlView*>(&mRowsView));
        mStripBoss.Offer(IControlView::kDefaultIID, static_cast<IControlView*>(&mStrip));
        mDataBase.Hold(&mBoss, ClassID{0x9700});
        mRowsView.titleStripUID = mDataBase.Hold(&mStripBoss, ClassID{0x9701});
        // Keys: column 2 first, column 1 second, column 3 third.
        AddKeyedColumns(3, 0);
        // Setting each column as the sort column with mode 1 appends its key. Priorities count
        // from 1, with 0 meaning no key: columns 1, 2, 3 end with 2, 1, 3.
        for (uint64 columnID : {2, 1, 3})
            mAttributes.SetSortColumn(columnID, 1);
        mAttributes.SetChanged(kFalse);
    }

    FakeBoss mStripBoss;
    LoggingTitleStrip mStrip{&mStripBoss};
    TitleStripRowsView mRowsView{&mBoss};
    host::DataBase mDataBase;
};

TEST_F(RemoveSortColumnTest, TheKeysBehindMoveUpAndTheirMarksAreHidden) {
    // Removing column 1 (priority 2) drops it to 0 and moves column 3 up from 3 to 2. The strip
    // hides all title buttons first, then the sort mark at 3, the old last priority.
    EXPECT_EQ(mAttributes.RemoveSortColumn(1), kTrue);
    EXPECT_EQ(Priorities({1, 2, 3}), (std::vector<int16>{0, 1, 2}));
    EXPECT_THAT(mStrip.log, ElementsAre("HideAllTitleButtons", "HideSortMarkButtons 3"));
    EXPECT_EQ(mAttributes.IsChanged(), kTrue);
}

// Removing column 2 (priority 1) moves column 1 from 2 to 1 and column 3 from 3 to 2.
TEST_F(RemoveSortColumnTest, WorksForTheFirstRecord) {
    EXPECT_EQ(mAttributes.RemoveSortColumn(2), kTrue);
    EXPECT_EQ(Priorities({1, 2, 3}), (std::vector<int16>{1, 0, 2}));
}

// The first call leaves column 3 without a key. After that, it answers kFalse, as does the unknown
// column 9, and neither call reaches the strip.
TEST_F(RemoveSortColumnTest, AColumnWithoutAKeyChangesNothing) {
    mAttributes.RemoveSortColumn(3);
    mStrip.log.clear();
    EXPECT_EQ(mAttributes.RemoveSortColumn(3), kFalse);
    EXPECT_EQ(mAttributes.RemoveSortColumn(9), kFalse);
    EXPECT_TRUE(mStrip.log.empty());
}

// With no strip to hide marks on, the call raises the bug alert and leaves the priorities 2, 1, 3
// and the changed flag as they were.
TEST_F(RemoveSortColumnTest, WithoutATitleStripIsABugAndChangesNothing) {
    mRowsView.titleStripUID = kInvalidUID;
    EXPECT_EQ(mAttributes.RemoveSortColumn(1), kFalse);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{BugText(kAttributesTag, 960)});
    EXPECT_EQ(Priorities({1, 2, 3}), (std::vector<int16>{2, 1, 3}));
    EXPECT_EQ(mAttributes.IsChanged(), kFalse);
}

} // namespace
