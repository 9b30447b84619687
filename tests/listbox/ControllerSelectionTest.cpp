/*
 * Tests the selection side of the list-box controller: selecting and deselecting list-box rows and
 * content rows, the enabled flag, the anchor and focus rows, and how selection behaves under
 * sorting, inserts and removals. The fixture logs the rows view's calls and the subject's messages
 * into one list, with a selection message entered as kSelectionChanged. A test can thus check what
 * was redrawn and reported and in which order. The main test runs a table of cases, each resetting
 * the hooks, settings and rows before its call. It then compares the answer, the selected rows
 * read two ways, and the log.
 */
#include "listbox/ListBoxMessages.h"
#include "tests/host/observer/RecordingObserver.h"
#include "tests/listbox/ListBoxFixture.h"
#include "tests/support/AlertTexts.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The log entry written for a "selection" message, so the expected logs can name it.
const std::string kSelectionChanged = "Message selection changed";

// The list box of five rows "a" to "e" (numbers 0 to 4) without sort keys, so that list-box row i shows
// content row i. What the controller asks of the rows view and the messages its subject sends land in one
// log, in the order they happen.
class ControllerSelectionTest : public ListBoxFixture {
protected:
    void SetUp() override {
        ListBoxFixture::SetUp();
        // Registered after the base SetUp so messages land in the same log as the view calls. Any
        // other message is entered as "Message other" and so still breaks an expected log.
        ObserveClientMessages([](const std::string& iMessage) {
            ViewCalls().push_back(iMessage == "selection" ? kSelectionChanged : "Message other");
        });
        Show({{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}});
    }

    // The list-box rows selected now, read row by row.
    std::vector<int32> SelectedRowsOneByOne() {
        std::vector<int32> rows;
        // Reads IsRowSelected row by row, apart from GetSelectedRows, so the two reads can be
        // compared against each other.
        for (int32 row = 0; row < mController->CountRows(); ++row)
            if (mController->IsRowSelected(row) != 0)
                rows.push_back(row);
        return rows;
    }
    // SelectRow takes the row by pointer and a hook may rewrite it, so the wrapper returns the row
    // as it stands after the call and keeps the answer in mLastAnswer.
    int32 SelectRow(int32 iRow, bool16 iNotify = kTrue, uint32 iMode = 1, bool16 iBroadcast = kTrue) {
        mLastAnswer = mController->SelectRow(&iRow, iNotify, iMode, iBroadcast);
        return iRow;
    }

    // The answer of the last SelectRow through the wrapper, kFalse until one is made.
    bool16 mLastAnswer = kFalse;
};

// The rules of selecting and deselecting, each case from a fresh list: the answer, the rows selected after,
// and what was redrawn and sent, in order.
TEST_F(ControllerSelectionTest, SelectionRulesAnswerRedrawAndReport) {
    // selectionEnabled and multiple apply only after the starting selection is made. The expected
    // log holds only what the call redraws and sends.
    struct Case {
        std::string name;
        bool multiple;
        bool selectionEnabled;
        std::vector<int32> selectedBefore;
        std::function<bool16()> call;
        bool16 answer;
        std::vector<int32> selectedAfter;
        std::vector<std::string> log;
    };
    const auto select = [&](int32 iRow, bool16 iNotify = kTrue, uint32 iMode = 1, bool16 iBroadcast = kTrue) {
        // The arguments are copied in so the call can run later, inside the case loop, after the
        // rows and starting selection are set.
        return [=, this] {
            SelectRow(iRow, iNotify, iMode, iBroadcast);
            return mLastAnswer;
        };
    };
    // Hooks of the content.
    const auto vetoes = [&] {
        // A hook that sets the row to -1 refuses the selection.
        mContent.onAboutToSelect = [](SCListBoxContentRow* ioRow) { ioRow->row = -1; };
    };
    const auto redirectsTo4 = [&] {
        mContent.onAboutToSelect = [](SCListBoxContentRow* ioRow) { ioRow->row = 4; };
    };
    const auto removesTheRow = [&] {
        mContent.onAboutToSelect = [this](SCListBoxContentRow* ioRow) {
            // The hook removes the very row being selected, without renumbering, and with redraw
            // mode 0.
            mController->RemoveContentRows(*ioRow, 1, kFalse, 0);
        };
    };
    const auto withHook = [](std::function<void()> iSetHook, std::function<bool16()> iCall) {
        return [=] {
            iSetHook();
            return iCall();
        };
    };
    const std::vector<int32> none;
    const Case cases[] = {
        // Single selection.
        {"single: a row is selected and the other one deselected",
         false,
         true,
         {1},
         select(3),
         kTrue,
         {3},
         {"Cell 3 row", "Cell 1 row", kSelectionChanged}},
        {"single: the selected row again answers true and reports although nothing changed",
         false,
         true,
         {2},
         select(2),
         kTrue,
         {2},
         {kSelectionChanged}},
        {"single: no message unless asked",
         false,
         true,
         {1},
         select(3, kTrue, 1, kFalse),
         kTrue,
         {3},
         {"Cell 3 row", "Cell 1 row"}},
        {"single: redraw mode 0 redraws nothing",
         false,
         true,
         {1},
         select(3, kTrue, 0),
         kTrue,
         {3},
         {kSelectionChanged}},
        {"single: a disabled row is selectable",
         false,
         true,
         {},
         [&] {
             // Redraw mode 0 disables row 3 without a view call, so the log holds only the
             // selection's own redraw.
             mController->SetRowEnabled(3, 0, 0);
             return select(3)();
         },
         kTrue,
         {3},
         {"Cell 3 row", kSelectionChanged}},
        // Multiple selection.
        {"multiple: a row is added to the selection",
         true,
         true,
         {1},
         select(3),
         kTrue,
         {1, 3},
         {"Cell 3 row", kSelectionChanged}},
        {"multiple: the selected row again changes and reports nothing",
         true,
         true,
         {1, 3},
         select(3),
         kFalse,
         {1, 3},
         {}},
        {"multiple: the maximum count is the tracker's, not the controller's",
         true,
         true,
         {},
         [&] {
             // The maximum count is 1, yet all three rows end selected, so SelectRows does not
             // enforce that count.
             mAttributes->SetMaxSelectionCount(1);
             return mController->SelectRows({0, 2, 4}, 1, kTrue);
         },
         kTrue,
         {0, 2, 4},
         {"Cell 0 row", "Cell 2 row", "Cell 4 row", kSelectionChanged}},
        // Selection switched off.
        {"selection disabled: SelectRow", false, false, {1}, select(3), kFalse, {1}, {}},
        {"selection disabled: DeselectAll",
         true,
         false,
         {1, 3},
         [&] { return mController->DeselectAll(1, kTrue); },
         kFalse,
         {1, 3},
         {}},
        {"selection disabled: DeselectRow",
         false,
         false,
         {1},
         [&] { return mController->DeselectRow(1, 1, kTrue); },
         kFalse,
         {1},
         {}},
        {"selection disabled: SelectRows still answers true and reports for a listed row",
         false,
         false,
         {1},
         [&] { return mController->SelectRows({3}, 1, kTrue); },
         kTrue,
         {1},
         {kSelectionChanged}},
        // The content's selection hook.
        {"single: a hook that vetoes leaves nothing selected and reports the deselection",
         false,
         true,
         {1},
         withHook(vetoes, select(3)),
         kFalse,
         none,
         {"Cell 1 row", kSelectionChanged}},
        {"single: a hook that vetoes with nothing selected reports nothing",
         false,
         true,
         {},
         withHook(vetoes, select(3)),
         kFalse,
         none,
         {}},
        {"multiple: a hook that vetoes changes nothing",
         true,
         true,
         {1},
         withHook(vetoes, select(3)),
         kFalse,
         {1},
         {}},
        {"single: a hook that redirects selects its row",
         false,
         true,
         {1},
         withHook(redirectsTo4, select(2)),
         kTrue,
         {4},
         {"Cell 4 row", "Cell 1 row", kSelectionChanged}},
        {"without notify the hook is not asked",
         false,
         true,
         {},
         withHook(redirectsTo4, select(2, kFalse)),
         kTrue,
         {2},
         {"Cell 2 row", kSelectionChanged}},
        {"single: a hook that removes the row answers false and reports the deselection",
         false,
         true,
         {1},
         withHook(removesTheRow, select(3)),
         kFalse,
         none,
         {"UpdateScrollBars", "Cell 1 row", kSelectionChanged}},
        {"single: a hook that removes the selected row itself: the removal reports, nothing else",
         false,
         true,
         {2},
         withHook(removesTheRow, select(2)),
         kFalse,
         none,
         {"UpdateScrollBars", kSelectionChanged}},
        // Twins and lists.
        {"SelectContentRow hands back the row the hook named",
         false,
         true,
         {},
         withHook(redirectsTo4,
                  [&] {
                      SCListBoxContentRow row{&mContent, 1};
                      const bool16 answer = mController->SelectContentRow(&row, kTrue, 1, kTrue);
                      EXPECT_EQ(row, (SCListBoxContentRow{&mContent, 4}));
                      return answer;
                  }),
         kTrue,
         {4},
         {"Cell 4 row", kSelectionChanged}},
        {"SelectContentRow of a row not shown",
         false,
         true,
         {1},
         [&] {
             SCListBoxContentRow row{&mContent, 9};
             return mController->SelectContentRow(&row, kTrue, 1, kTrue);
         },
         kFalse,
         {1},
         {}},
        {"single: SelectRows of two rows leaves the last one selected",
         false,
         true,
         {3},
         [&] {
             return mController->SelectRows({3, 0}, 1, kTrue);
         },
         kTrue,
         {3},
         {"Cell 0 row", "Cell 3 row", "Cell 3 row", "Cell 0 row", kSelectionChanged}},
        {"single: SelectRows answers true and reports when nothing changed",
         false,
         true,
         {2},
         [&] { return mController->SelectRows({2}, 1, kTrue); },
         kTrue,
         {2},
         {kSelectionChanged}},
        {"multiple: SelectRows selects exactly the listed rows",
         true,
         true,
         {2, 4},
         [&] {
             // The duplicated 0 is selected once; 2 stays selected without a redraw and 4 is
             // deselected.
             return mController->SelectRows({0, 2, 0}, 1, kTrue);
         },
         kTrue,
         {0, 2},
         {"Cell 0 row", "Cell 4 row", kSelectionChanged}},
        {"SelectRows naming no row deselects and reports nothing",
         true,
         true,
         {1},
         [&] {
             // Neither 7 nor -1 is a shown row, so row 1 is deselected and the answer is false; no
             // message is sent although one was asked for.
             return mController->SelectRows({7, -1}, 1, kTrue);
         },
         kFalse,
         none,
         {"Cell 1 row"}},
        {"SelectContentRows of a row not shown, as the notes panel selects a note",
         false,
         true,
         {1},
         [&] {
             // Content row 9 is not shown; only row 1's deselection is redrawn, and kFalse sends
             // no message.
             return mController->SelectContentRows({{&mContent, 9}}, kTrue, 2, kFalse);
         },
         kFalse,
         none,
         {"Cell 1 row"}},
        {"multiple: SelectContentRows asks the hook for each row",
         true,
         true,
         {},
         withHook(
             redirectsTo4,
             [&] {
                 // The hook turns both rows into row 4, so only row 4 ends up selected and is
                 // redrawn once.
                 return mController->SelectContentRows({{&mContent, 0}, {&mContent, 1}}, kTrue, 1, kTrue);
             }),
         kTrue,
         {4},
         {"Cell 4 row", kSelectionChanged}},
        // Deselecting.
        {"DeselectAll with nothing selected reports nothing",
         true,
         true,
         {},
         [&] { return mController->DeselectAll(1, kTrue); },
         kFalse,
         none,
         {}},
        {"DeselectAll",
         true,
         true,
         {1, 3},
         [&] { return mController->DeselectAll(1, kTrue); },
         kTrue,
         none,
         {"Cell 1 row", "Cell 3 row", kSelectionChanged}},
        {"DeselectRow of a selected row",
         true,
         true,
         {1, 3},
         [&] { return mController->DeselectRow(3, 1, kTrue); },
         kTrue,
         {1},
         {"Cell 3 row", kSelectionChanged}},
        {"DeselectRow of a row not selected",
         true,
         true,
         {1},
         [&] { return mController->DeselectRow(3, 1, kTrue); },
         kFalse,
         {1},
         {}},
        {"DeselectContentRow of a row not shown",
         true,
         true,
         {1},
         [&] {
             return mController->DeselectContentRow({&mContent, 9}, 1, kTrue);
         },
         kFalse,
         {1},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Hook, enabled state and maximum count are reset before the rows are shown again, so
        // SelectOnly never runs under the last case's hook or settings.
        mContent.onAboutToSelect = nullptr;
        mAttributes->SetSelectionEnabled(1);
        mAttributes->SetMaxSelectionCount(0);
        Show({{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}});
        SelectOnly(each.selectedBefore);
        mAttributes->SetMultipleSelection(each.multiple ? 1 : 0);
        // Applied after SelectOnly, so cases with selection switched off still start with their
        // rows selected.
        mAttributes->SetSelectionEnabled(each.selectionEnabled ? 1 : 0);
        // Clearing the log here leaves only what the call itself redrew and sent.
        ForgetViewCalls();

        EXPECT_EQ(each.call(), each.answer);
        EXPECT_EQ(SelectedRowsOneByOne(), each.selectedAfter);
        std::vector<int32> selected;
        // GetSelectedRows must agree with the row-by-row read, in ascending order.
        mController->GetSelectedRows(&selected);
        EXPECT_EQ(selected, each.selectedAfter);
        EXPECT_EQ(ViewCalls(), each.log);
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    }
}

TEST_F(ControllerSelectionTest, AFailingHookChangesNothing) {
    SelectOnly({1});
    ForgetViewCalls();
    // The hook only sets the global error code. With that error raised, the controller must
    // neither select nor redraw nor report.
    mContent.onAboutToSelect = [](SCListBoxContentRow*) { ErrorUtils::PMSetGlobalErrorCode(0x81C33); };
    for (bool16 multiple : {kFalse, kTrue}) {
        mAttributes->SetMultipleSelection(multiple);
        // The row passed in comes back as 3, because the failing hook did not rewrite it.
        EXPECT_EQ(SelectRow(3), 3);
        EXPECT_EQ(mLastAnswer, kFalse);
        EXPECT_NE(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
        // The code is cleared before each further call, so each call starts from kSuccess and only
        // its own hook run can set it again.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        SCListBoxContentRow row{&mContent, 3};
        EXPECT_EQ(mController->SelectContentRow(&row, kTrue, 1, kTrue), kFalse);
        EXPECT_EQ(mController->SelectContentRows({row}, kTrue, 1, kTrue), kFalse);
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        EXPECT_EQ(SelectedRowsOneByOne(), std::vector<int32>{1});
        EXPECT_TRUE(ViewCalls().empty());
    }
}

// The rows read in list order, which a sort makes differ from the content's order; out of range a read
// answers 0 or the all-zero row.
TEST_F(ControllerSelectionTest, ReadsFollowTheListOrder) {
    // With nothing selected, GetFirstSelectedRow answers a row of null content.
    EXPECT_EQ(mController->GetFirstSelectedRow().contentRow.contentP, nullptr);
    mController->SetSortColumn(kNumberColumn, 2);
    // Sorting by number and then toggling the direction shows content rows 4, 3, 2, 1, 0, so list
    // rows 1 and 3 are content rows 3 and 1.
    mController->ToggleSortDirection(kNumberColumn);
    // The list shows rows 4, 3, 2, 1, 0.
    SelectOnly({1, 3});
    EXPECT_EQ(mController->GetFirstSelectedRow().contentRow, (SCListBoxContentRow{&mContent, 3}));
    // Seeded with one entry that the result does not keep, so GetSelectedContentRows replaces what
    // the vector held rather than adding to it.
    std::vector<SCListBoxContentRow> contentRows{{&mContent, 0}};
    mController->GetSelectedContentRows(&contentRows);
    EXPECT_EQ(contentRows, (std::vector<SCListBoxContentRow>{{&mContent, 3}, {&mContent, 1}}));
    EXPECT_EQ(mController->IsContentRowSelected({&mContent, 3}), 1);
    EXPECT_EQ(mController->IsContentRowSelected({&mContent, 2}), 0);
    EXPECT_EQ(mController->IsContentRowSelected({&mContent, 9}), 0);
    for (int32 outside : {-1, 5}) {
        EXPECT_EQ(mController->IsRowSelected(outside), 0);
        EXPECT_EQ(mController->IsRowEnabled(outside), 0);
    }
    // Flags move with their rows.
    mController->ToggleSortDirection(kNumberColumn);
    // Sorted back, content rows 3 and 1 sit at list rows 3 and 1 and are still selected, and the
    // first selected row is now content row 1.
    EXPECT_EQ(SelectedRowsOneByOne(), (std::vector<int32>{1, 3}));
    EXPECT_EQ(mController->GetFirstSelectedRow().contentRow, (SCListBoxContentRow{&mContent, 1}));
}

TEST_F(ControllerSelectionTest, TheEnabledFlagRedrawsOnlyWhenItChanges) {
    EXPECT_EQ(mController->IsRowEnabled(2), 1);
    ForgetViewCalls();
    // Row 2 is already enabled, so setting it enabled again answers false and redraws nothing.
    EXPECT_EQ(mController->SetRowEnabled(2, 1, 1), kFalse);
    EXPECT_TRUE(ViewCalls().empty());
    EXPECT_EQ(mController->SetContentRowEnabled({&mContent, 2}, 0, 1), kTrue);
    EXPECT_EQ(ViewCalls(), std::vector<std::string>{"Cell 2 row"});
    EXPECT_EQ(mController->IsContentRowEnabled({&mContent, 2}), 0);
    // Content row 9 is not shown: the call answers false, and IsContentRowEnabled reads it as
    // disabled.
    EXPECT_EQ(mController->SetContentRowEnabled({&mContent, 9}, 0, 1), kFalse);
    EXPECT_EQ(mController->IsContentRowEnabled({&mContent, 9}), 0);
    ForgetViewCalls();
    // Mode 0 still changes the flag and answers true, but asks for no redraw.
    EXPECT_EQ(mController->SetRowEnabled(2, 1, 0), kTrue);
    EXPECT_TRUE(ViewCalls().empty());
    EXPECT_EQ(mController->IsRowEnabled(2), 1);
}

TEST_F(ControllerSelectionTest, BadArgumentsAndMissingPartsRaiseTheirBugAlerts) {
    const char* const rowInRange = "0 <= iListBoxRow && iListBoxRow<mRows.size()";
    // Each bad argument is refused with its own number and condition, and no selection is left
    // behind.
    ExpectBugAlerts([&] { EXPECT_EQ(mController->SelectRow(nullptr, kTrue, 1, kTrue), kFalse); },
                    {BugText(kControllerTag, 3327, "ioListBoxRow != nullptr")});
    ExpectBugAlerts([&] { SelectRow(5); },
                    {BugText(kControllerTag, 3328, "*ioListBoxRow >= 0 && *ioListBoxRow<mRows.size()")});
    ExpectBugAlerts([&] { EXPECT_EQ(mController->SelectContentRow(nullptr, kTrue, 1, kTrue), kFalse); },
                    {BugText(kControllerTag, 3287, "ioContentRow != nullptr")});
    ExpectBugAlerts([&] { EXPECT_EQ(mController->DeselectRow(-1, 1, kTrue), kFalse); },
                    {BugText(kControllerTag, 3003, rowInRange)});
    ExpectBugAlerts([&] { EXPECT_EQ(mController->SetRowEnabled(5, 0, 1), kFalse); },
                    {BugText(kControllerTag, 2613, rowInRange)});
    ExpectBugAlerts([&] { mController->GetSelectedContentRows(nullptr); }, {BugText(kControllerTag, 3186)});
    ExpectBugAlerts([&] { mController->GetSelectedRows(nullptr); }, {BugText(kControllerTag, 3212)});
    EXPECT_TRUE(SelectedRowsOneByOne().empty());

    // A list box without a subject cannot tell its client; the selection itself still changes.
    const InterfacePtr<ISCListBoxController> lone(CreateObject<ISCListBoxController>(kControllerOnlyBoss));
    ExpectBugAlerts([&] { lone->Broadcast(kListBoxSelectionChangedMessage, nullptr); },
                    {BugText(kControllerTag, 3848)});
    ExpectBugAlerts([&] { EXPECT_EQ(lone->DeselectAll(1, kTrue), kFalse); }, {BugText(kControllerTag, 2929)});
}

// A selected row that leaves the list takes its selection along and the client hears of it once, after the
// rows are gone and redrawn; unselected rows leave silently.
TEST_F(ControllerSelectionTest, RemovingASelectedRowReportsOnceAfterTheRedraw) {
    // The rows selected before, the removal, the rows selected after, and whether one selection
    // message is expected.
    struct Case {
        std::string name;
        std::vector<int32> selectedBefore;
        std::function<void()> remove;
        std::vector<int32> selectedAfter;
        bool reported;
    };
    const Case cases[] = {
        {"RemoveRows of a run with two selected rows",
         {1, 2},
         [&] { mController->RemoveRows(1, 2, 1); },
         std::vector<int32>{},
         true},
        {"RemoveRows of unselected rows", {0}, [&] { mController->RemoveRows(1, 2, 1); }, {0}, false},
        {"RemoveContentRows of a selected row, the gap closed",
         {1, 3},
         [&] {
             mContent.values.erase(mContent.values.begin() + 1);
             // Content row 1 is deleted and renumbered away, so selected content row 3 moves to
             // list row 2 and stays selected.
             mController->RemoveContentRows({&mContent, 1}, 1, kTrue, 1);
         },
         {2},
         true},
        {"RemoveContentRows of an unselected row",
         {3},
         [&] {
             // Unselected content row 1 leaves without renumbering; selected list row 3 moves up
             // to list row 2, and no message is sent.
             mController->RemoveContentRows({&mContent, 1}, 1, kFalse, 1);
         },
         {2},
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Show({{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}});
        mAttributes->SetMultipleSelection(1);
        SelectOnly(each.selectedBefore);
        ForgetViewCalls();
        each.remove();
        EXPECT_EQ(SelectedRowsOneByOne(), each.selectedAfter);
        const std::vector<std::string>& log = ViewCalls();
        // Asserted non-empty first, since the checks below index the log from its end.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(std::count(log.begin(), log.end(), kSelectionChanged), each.reported ? 1 : 0);
        if (each.reported) {
            EXPECT_EQ(log.back(), kSelectionChanged);
            // The message comes last, right after the scroll-bar update, so the client reads the
            // list as it is after the removal.
            EXPECT_EQ(log[log.size() - 2], "UpdateScrollBars");
        }
    }
}

// The controller keeps the anchor and focus rows for its clients and never changes them itself: rows put in
// or taken out, even the rows they name, leave them as they were.
TEST_F(ControllerSelectionTest, AnchorAndFocusStayAcrossInsertsAndRemovals) {
    // With no anchor or focus set, each reads as null content with row -1.
    const SCListBoxContentRow none{nullptr, -1};
    EXPECT_EQ(mController->GetAnchorRow(), none);
    EXPECT_EQ(mController->GetFocusRow(), none);
    const SCListBoxContentRow anchor{&mContent, 1};
    const SCListBoxContentRow focus{&mContent, 3};
    mController->SetAnchorRow(anchor);
    mController->SetFocusRow(focus);
    const std::function<void()> changes[] = {
        [&] {
            Append({"0", -1});
        },
        [&] {
            mContent.values.erase(mContent.values.begin() + 3);
            // The content row named as focus is itself removed, and the focus is still expected to
            // name it afterwards.
            mController->RemoveContentRows(focus, 1, kTrue, 1);
        },
        [&] { mController->RemoveRows(0, 2, 1); },
        [&] { mController->SetContent(nullptr, 0); },
        [&] {
            Show({{"x", 0}});
        },
    };
    for (const std::function<void()>& change : changes) {
        change();
        EXPECT_EQ(mController->GetAnchorRow(), anchor);
        EXPECT_EQ(mController->GetFocusRow(), focus);
    }
    // Unchecked: a row that never was is kept as given.
    mController->SetFocusRow({&mContent, 42});
    EXPECT_EQ(mController->GetFocusRow(), (SCListBoxContentRow{&mContent, 42}));
    // ResetAnchorAndFocusRows is the call shown here that puts both back to the empty row.
    mController->ResetAnchorAndFocusRows();
    EXPECT_EQ(mController->GetAnchorRow(), none);
    EXPECT_EQ(mController->GetFocusRow(), none);
}

// Selection belongs to the shown row: rows put in before a selected row leave it selected where it moved to,
// and the rows shown anew when the content is set again start unselected.
TEST_F(ControllerSelectionTest, SelectionBelongsToTheShownRow) {
    mController->SetSortColumn(kTextColumn, 2);
    // With a text sort, list row 2 is content row 2, "c".
    SelectOnly({2});
    for (const char* text : {"0", "1", "2"})
        Append({text, 9});
    EXPECT_EQ(SelectedRowsOneByOne(), std::vector<int32>{5});
    EXPECT_EQ(mController->GetFirstSelectedRow().contentRow, (SCListBoxContentRow{&mContent, 2}));
    // Setting the same content again shows its rows anew, and they start unselected.
    mController->SetContent(&mContent, kInvalidColumnID);
    EXPECT_TRUE(SelectedRowsOneByOne().empty());
    EXPECT_EQ(mController->GetFirstSelectedRow().contentRow.contentP, nullptr);
}

} // namespace
