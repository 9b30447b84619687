/*
 * Tests the notes panel against one document of three stories: the author and date drop-downs it
 * fills, how a pick filters the list or fails, how a click or double-click on a row moves the
 * caret to just after the note's anchor and may open the note, and how a caret inside a note's
 * span selects that note's row. The fixture opens the document and shows the panel before each
 * test. Each test then finds rows by author in the panel's content, and resets the host's
 * navigation record before any step whose effects it checks.
 */
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ListBoxMessages.h"
#include "runtime/base/OperationLog.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/DocumentDescription.h"
#include "runtime/document/DocumentEdits.h"
#include "runtime/document/DocumentTimes.h"
#include "runtime/errors/AlertRecorder.h"
#include "sdk/document/IStoryList.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/selection/ITextSelectionUtils.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IStringListControlData.h"
#include "tests/notespanel/NotesPanelFixture.h"
#include "tests/support/RefuseCommandPreDirty.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;

// Parses the UTC string once and passes the same milliseconds twice, so both times in the note's
// description are equal; value() assumes the string parses.
host::NoteDescription Note(std::u32string iAuthor, const std::string& iModified, std::u32string iText) {
    const int64 millis = host::ParseUtcTime(iModified).value();
    return {std::move(iAuthor), millis, millis, std::move(iText)};
}

// Story 0: text, Bob's note, text, Ann's note, text, a table whose second cell holds Zoe's note. Story 1:
// Carl's note. Story 2: text without notes.
host::DocumentDescription TwoStoriesAndATable() {
    // Two cells: the first holds only text, the second holds text and then Zoe's note, so this
    // note lies inside a table cell rather than in the story's own flow.
    auto table = std::make_shared<host::TableDescription>();
    table->columns = 2;
    table->cells.push_back({{host::Flow{std::u32string(U"Monday")}}});
    table->cells.push_back(
        {{host::Flow{std::u32string(U"10 to 18"), Note(U"Zoe", "2026-12-03T11:00:30Z", U"In a cell.")}}});
    host::DocumentDescription document;
    document.users = {{U"Ann", 1}, {U"Bob", 2}, {U"Carl", 3}, {U"Zoe", 4}};
    document.stories.push_back(
        {"Main", false, "",
         host::Flow{std::u32string(U"Opening words."), Note(U"Bob", "2026-12-03T10:15:07Z", U"First note."),
                    std::u32string(U" Middle words."), Note(U"Ann", "2026-12-03T10:15:42Z", U"Second note."),
                    std::u32string(U" Closing words."), host::TablePart{table},
                    std::u32string(U" After the table.")}});
    document.stories.push_back(
        {"Side", false, "",
         host::Flow{std::u32string(U"Side text."), Note(U"Carl", "2026-12-04T08:00:00Z", U"Side note.")}});
    // The third story has no notes, and TheCaretInAStoryWithoutNotesLeavesTheSelection reaches it
    // by story index 2.
    document.stories.push_back({"Plain", false, "", host::Flow{std::u32string(U"No notes in here at all.")}});
    return document;
}

class PanelNavigationTest : public NotesPanelFixture {
protected:
    void SetUp() override {
        NotesPanelFixture::SetUp();
        mDocument = TheHost().OpenDocuments().Open(TwoStoriesAndATable());
        ASSERT_NE(mDocument, nullptr);
        ShowPanel();
        // Bob, Ann and Zoe in story 0 and Carl in story 1; the tests below rely on this count when
        // no filter is in force.
        ASSERT_EQ(Content().CountRows(), 4);
    }

    host::NoteNavigation& Navigation() { return TheHost().OpenDocuments().Navigation(); }
    host::DocumentContent& Document() { return *TheHost().OpenDocuments().ContentOf(mDocument); }

    // Scans the rows in content order and returns the first whose author's code points match
    // exactly; on no match it records a failure and returns -1.
    int32 RowOf(const std::u32string& iAuthor) {
        for (int32 row = 0; row < Content().CountRows(); ++row)
            if (Content().GetRow(row).author.GetCodePoints() == iAuthor)
                return row;
        ADD_FAILURE() << "no row";
        return -1;
    }
    const NoteRow& RowData(const std::u32string& iAuthor) { return Content().GetRow(RowOf(iAuthor)); }
    // The author of the list's first selected row; empty when none is selected.
    std::string SelectedAuthor() {
        // A null contentP means nothing is selected; otherwise row indexes the panel's content.
        const SCListBoxContentRow selected = ListBox()->GetFirstSelectedRow().contentRow;
        if (!selected.contentP)
            return "";
        return PMString(Content().GetRow(selected.row).author).GetUTF8String();
    }
    // As the user clicks a row: selected, with the message to the panel.
    void ClickRow(const std::u32string& iAuthor) {
        // The last argument is kTrue here, while tests that only arrange a selection pass kFalse,
        // so this call reaches the panel as a user's click would.
        ListBox()->SelectContentRows({{&Content(), RowOf(iAuthor)}}, kTrue, 2, kTrue);
    }
    void DoubleClickRow(const std::u32string& iAuthor) {
        ClickRow(iAuthor);
        // The click comes first and the double-click message after it, which is why the navigation
        // test expects a caret move for double-clicks too.
        ListBox()->Broadcast(kListBoxDoubleClickMessage, nullptr);
    }
    void PutCaret(UID iStory, int32 iIndex) {
        ASSERT_TRUE(TheHost().OpenDocuments().SelectText(mDocument, iStory, iIndex, iIndex));
    }
    // Where the note lies in its story: anchor A, span length L.
    std::pair<int32, int32> SpanOf(const std::u32string& iAuthor) {
        // Looks the note up by the row's noteUID in the host's document model; the anchor is where
        // the span starts in its story and SpanLength is how far it runs.
        const host::NoteContent* note = Document().Note(RowData(iAuthor).noteUID);
        return {note->anchor, note->SpanLength()};
    }
    std::vector<std::string> Entries(WidgetID iDropDown) {
        const InterfacePtr<IStringListControlData> entries(Widget(iDropDown));
        std::vector<std::string> texts;
        // Starts at 1 because entry 0 is the entry that clears the filter, so only real authors or
        // minutes are returned.
        for (int32 i = 1; i < entries->Length(); ++i)
            texts.push_back(entries->GetString(i).GetUTF8String());
        return texts;
    }
    int32 Selected(WidgetID iDropDown) {
        return InterfacePtr<IDropDownListController>(Widget(iDropDown))->GetSelected();
    }
    void Pick(WidgetID iDropDown, int32 iEntry) {
        InterfacePtr<IDropDownListController>(Widget(iDropDown))->Select(iEntry, kTrue, kTrue);
    }

    IDocument* mDocument = nullptr;
};

TEST_F(PanelNavigationTest, TheAuthorDropDownListsEveryAuthorOnceSorted) {
    EXPECT_THAT(Entries(kUserFilterWidgetID), ElementsAre("Ann", "Bob", "Carl", "Zoe"));
    EXPECT_EQ(Selected(kUserFilterWidgetID), 0);
    EXPECT_TRUE(Widget(kUserFilterWidgetID)->IsEnabled());
}

TEST_F(PanelNavigationTest, TheDateDropDownsListEachMinuteOnce) {
    // Bob's and Ann's notes share 10:15.
    EXPECT_EQ(Entries(kFromDateWidgetID).size(), 3u);
    EXPECT_EQ(Entries(kFromDateWidgetID), Entries(kToDateWidgetID));
    EXPECT_TRUE(Widget(kToDateWidgetID)->IsEnabled());
}

TEST_F(PanelNavigationTest, PickingAnAuthorFiltersTheListAndEntryZeroClearsIt) {
    // Entry 2 is Bob, the second of the sorted authors, who wrote exactly one note.
    Pick(kUserFilterWidgetID, 2);
    EXPECT_EQ(Content().CountRows(), 1);
    EXPECT_EQ(CountText(), "1");
    EXPECT_THAT(Entries(kUserFilterWidgetID), ElementsAre("Ann", "Bob", "Carl", "Zoe"));
    Pick(kUserFilterWidgetID, 0);
    EXPECT_EQ(Content().CountRows(), 4);
    EXPECT_THAT(AlertTexts(), testing::IsEmpty());
}

TEST_F(PanelNavigationTest, AnAuthorWhoseCommandFailsIsNeitherShownNorApplied) {
    // Makes the filter command's PreDirty fail, so the pick cannot be applied and is reported
    // instead.
    RefuseCommandPreDirty(5);
    Pick(kUserFilterWidgetID, 2);
    EXPECT_EQ(Selected(kUserFilterWidgetID), 0) << "the drop-down shows the filter in force again";
    EXPECT_EQ(Content().CountRows(), 4) << "the list was not filtered";
    EXPECT_EQ(AlertTexts().size(), 1u) << "the failure is shown";
    // The filter in force is still all authors: the same pick, once the command works, filters.
    Pick(kUserFilterWidgetID, 2);
    EXPECT_EQ(Content().CountRows(), 1);
}

TEST_F(PanelNavigationTest, AOneMinuteWindowKeepsTheNotesOfThatMinute) {
    // Both drop-downs list the same minutes, so picking entry 1 in each makes a window from the
    // first to the last second of that minute.
    Pick(kFromDateWidgetID, 1);
    Pick(kToDateWidgetID, 1);
    EXPECT_EQ(Content().CountRows(), 2) << "10:15:07 and 10:15:42 both lie in 10:15:00 to 10:15:59";
    EXPECT_THAT(AlertTexts(), testing::IsEmpty());
}

TEST_F(PanelNavigationTest, AnUnchangedRefillTouchesNoDropDown) {
    // Clears the host's record of widget calls, so the refill that follows must set nothing when
    // the authors and minutes have not changed.
    TheHost().WidgetCalls().Clear();
    Observer().FillUserFilterList();
    Observer().FillDateFilterLists();
    EXPECT_THAT(TheHost().WidgetCalls().Lines(), testing::IsEmpty());
}

TEST_F(PanelNavigationTest, ShowingANotePutsTheCaretAfterItsAnchorAndOpensItAsAsked) {
    struct Case {
        const char* name;
        std::u32string author;
        bool doubleClick;
        bool openWhenShown;
        bool caretMoves;
        bool opened;
    };
    // The opened flag is true exactly when a double-click is made or the open-when-shown option is
    // on; a plain click with the option off only moves the caret.
    const std::vector<Case> cases = {
        {"story note, click", U"Bob", false, false, true, false},
        {"story note, click, option on", U"Bob", false, true, true, true},
        {"story note, double-click", U"Ann", true, false, true, true},
        {"cell note, click", U"Zoe", false, false, true, false},
        {"cell note, click, option on", U"Zoe", false, true, true, true},
        {"cell note, double-click", U"Zoe", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListBox()->DeselectAll(0, kFalse);
        // Puts the caret in Carl's story first, so the move into the clicked note's story can be
        // seen.
        PutCaret(RowData(U"Carl").story.GetUID(), 0);
        // A fresh record clears selected and opened from the previous case before this case sets
        // its option.
        Navigation() = host::NoteNavigation{};
        Navigation().openNoteWhenShown = c.openWhenShown;
        if (c.doubleClick)
            DoubleClickRow(c.author);
        else
            ClickRow(c.author);

        const NoteRow& row = RowData(c.author);
        const int32 anchor = SpanOf(c.author).first;
        // The first click of a double-click moves the caret too.
        ASSERT_EQ(Navigation().selected.size(), 1u);
        EXPECT_EQ(Navigation().selected[0].story, row.story);
        // The caret is an empty range just after the anchor: an anchor of 14, for example, gives
        // 15 as both start and end.
        EXPECT_EQ(Navigation().selected[0].range.Start(), anchor + 1);
        EXPECT_EQ(Navigation().selected[0].range.End(), anchor + 1);
        EXPECT_EQ(Document().Selection().story, row.story.GetUID());
        EXPECT_EQ(Document().Selection().start, anchor + 1);
        if (c.opened) {
            ASSERT_EQ(Navigation().opened.size(), 1u);
            EXPECT_EQ(Navigation().opened[0].note, row.noteUID);
            EXPECT_EQ(Navigation().opened[0].story, row.story);
            // The note is opened with the focus on the note itself.
            EXPECT_EQ(Navigation().opened[0].focus, OpenNoteFocus::kActivateNote);
        } else {
            EXPECT_TRUE(Navigation().opened.empty());
        }
        EXPECT_EQ(SelectedAuthor(), PMString(WideString(c.author)).GetUTF8String())
            << "the caret the panel moved does not move the list selection";
    }
    EXPECT_THAT(AlertTexts(), testing::IsEmpty());
}

TEST_F(PanelNavigationTest, WithNoSelectedRowNothingIsShown) {
    Navigation() = host::NoteNavigation{};
    Navigation().openNoteWhenShown = true;
    // With no row selected, neither argument makes the panel select text or open a note, even with
    // the option on.
    Observer().GoToNote(0);
    Observer().GoToNote(1);
    EXPECT_TRUE(Navigation().selected.empty());
    EXPECT_TRUE(Navigation().opened.empty());
}

TEST_F(PanelNavigationTest, TheCaretSelectsTheRowOfTheNoteItStandsIn) {
    const UID main = RowData(U"Bob").story.GetUID();
    // For a note with anchor A = 14 and length L = 5, carets 14, 15 and 18 select Bob's row, while
    // 19 and 13 leave Carl's row selected.
    const auto [anchor, length] = SpanOf(U"Bob");
    struct Case {
        const char* name;
        int32 caret;
        const char* selected; // the list's selection before: Carl's row
    };
    const std::vector<Case> cases = {
        {"right after the anchor (P + 1)", anchor + 1, "Bob"},
        {"on the anchor (A)", anchor, "Bob"},
        {"on the closing character (A + L - 1)", anchor + length - 1, "Bob"},
        {"just past the note (A + L)", anchor + length, "Carl"},
        {"before the anchor (A - 1)", anchor - 1, "Carl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Carl's row is selected without a broadcast before each case, so a caret outside every
        // note shows up as the selection staying on Carl.
        ListBox()->SelectContentRows({{&Content(), RowOf(U"Carl")}}, kTrue, 2, kFalse);
        PutCaret(main, c.caret);
        EXPECT_EQ(SelectedAuthor(), c.selected);
    }
    EXPECT_THAT(AlertTexts(), testing::IsEmpty());
}

TEST_F(PanelNavigationTest, TheCaretInATableCellSelectsTheCellNotesRow) {
    const auto [anchor, length] = SpanOf(U"Zoe");
    // The caret lies halfway into the span; for example, A = 8 and L = 6 give 11, and integer
    // division keeps the result a whole index.
    PutCaret(RowData(U"Zoe").story.GetUID(), anchor + length / 2);
    EXPECT_EQ(SelectedAuthor(), "Zoe");
}

TEST_F(PanelNavigationTest, TheCaretInAStoryWithoutNotesLeavesTheSelection) {
    ListBox()->SelectContentRows({{&Content(), RowOf(U"Ann")}}, kTrue, 2, kFalse);
    const InterfacePtr<IStoryList> stories(mDocument);
    // Story index 2 is the one without notes, and position 3 lies within its text.
    PutCaret(stories->GetNthStoryRef(2).GetUID(), 3);
    EXPECT_EQ(SelectedAuthor(), "Ann");
}

TEST_F(PanelNavigationTest, TypingBeforeANoteIsFollowedByTheNextCaretMove) {
    const UID main = RowData(U"Ann").story.GetUID();
    const int32 anchor = SpanOf(U"Ann").first;
    PutCaret(main, anchor + 1);
    ASSERT_EQ(SelectedAuthor(), "Ann");
    // Text typed at the start moves every note of the story: the positions asked before no longer hold.
    ASSERT_EQ(host::DocumentEdits::TypeText(mDocument, main, 0, U"Typed first. "), kSuccess);
    ListBox()->DeselectAll(0, kFalse);
    const int32 movedAnchor = SpanOf(U"Ann").first;
    // Checks that the typing really shifted the anchor; otherwise the old positions would still
    // hold and the test would prove nothing.
    ASSERT_NE(movedAnchor, anchor);
    // The caret at the new A + 1 must still select Ann's row, even though the positions found
    // before the typing no longer hold.
    PutCaret(main, movedAnchor + 1);
    EXPECT_EQ(SelectedAuthor(), "Ann");
}

TEST_F(PanelNavigationTest, ARowRemovedByARebuildDoesNotMoveTheCaret) {
    // Two selected rows; the author filter takes one away, and its removal tells the panel from inside the
    // rebuild that the selection changed. The rows are half merged then and no one chose a note.
    InterfacePtr<ISCListBoxAttributes>(Widget(kNotesListWidgetID))->SetMultipleSelection(kTrue);
    // Both rows are selected without a broadcast, and the navigation record is cleared afterwards,
    // so anything it holds later comes from the pick alone.
    ListBox()->SelectContentRows({{&Content(), RowOf(U"Ann")}, {&Content(), RowOf(U"Bob")}}, kTrue, 2,
                                 kFalse);
    Navigation() = host::NoteNavigation{};
    // Entry 1 is Ann, so the rebuild drops Bob's selected row and keeps one.
    Pick(kUserFilterWidgetID, 1);
    ASSERT_EQ(Content().CountRows(), 1);
    EXPECT_TRUE(Navigation().selected.empty());
    // No context state is restored either: the selection change that the removal reports from
    // inside the rebuild causes no navigation of any kind.
    EXPECT_TRUE(Navigation().restoredContextStates.empty());
    EXPECT_THAT(AlertTexts(), testing::IsEmpty());
}

} // namespace
