/*
 * Drives the notes panel over documents the host builds from descriptions: which notes the session
 * prefs' date and author filters let into the list, what the count text reads, what picking an
 * author in the drop-down does to the rows and the selection, and what the observer's
 * AddOrUpdateNoteRow reports and invalidates. Each test opens a document first, sets any prefs,
 * then shows the panel, so that the first fill already uses the filters. Rows are read back
 * through ShownRows as "author: excerpt" and through Content and ListBox for row details.
 * Invalidation is measured on the panel's window, whose update region Paint empties.
 */
#include "listbox/ListBoxRedrawModes.h"
#include "notespanel/IQLRYSessionPrefs.h"
#include "notespanel/NoteListColumns.h"
#include "notespanel/NotesPanelWidgets.h"
#include "notespanel/QuerySessionPrefs.h"
#include "runtime/document/DocumentTimes.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/WindowList.h"
#include "sdk/widgets/IDropDownListController.h"
#include "tests/notespanel/NotesPanelFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class NoteCollectionTest : public NotesPanelFixture {
protected:
    // One story of notes modified at the times given, each note's text its time.
    IDocument* OpenNotesModifiedAt(const std::vector<std::string>& iTimes) {
        // The story opens with plain text and each note follows it; using each note's time as its
        // text lets ShownRows tell which notes a filter kept.
        host::StoryDescription story{"Story", false, "", {U"Text."}};
        for (const std::string& time : iTimes)
            story.flow.push_back(Note(U"Anna", time, std::u32string(time.begin(), time.end())));
        host::DocumentDescription document;
        document.stories = {story};
        return Open(document);
    }

    // Reads the fields up to the seconds; any letter after them is not read, so times written with
    // or without a trailing zone parse alike.
    static IDTime At(const char* iTime) {
        IDTime time;
        int32 y, mo, d, h, mi, s;
        std::sscanf(iTime, "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
        time.SetTime(y, mo, d, h, mi, s);
        return time;
    }

    // The panel's window: what a change invalidated waits in its update region until the next paint.
    host::Window& PanelWindow() { return *TheHost().Desktop().Windows().Find(Panel()); }
};

TEST_F(NoteCollectionTest, TheDateFiltersKeepBothEndsOfTheirMinutes) {
    // Four notes, one second before, at the start, at the end, and one second past the filtered
    // minute.
    OpenNotesModifiedAt(
        {"2026-12-01T10:14:59Z", "2026-12-01T10:15:00Z", "2026-12-01T10:15:59Z", "2026-12-01T10:16:00Z"});
    {
        // The prefs pointer is dropped at the end of this block, before the panel is shown.
        const InterfacePtr<IQLRYSessionPrefs> prefs(QuerySessionPrefs());
        prefs->SetFromDate(At("2026-12-01T10:15:00"));
        prefs->SetToDate(At("2026-12-01T10:15:59"));
    }
    ShowPanel();
    EXPECT_THAT(ShownRows(),
                UnorderedElementsAre("Anna: 2026-12-01T10:15:00Z", "Anna: 2026-12-01T10:15:59Z"));
    EXPECT_EQ(CountText(), "2");
}

TEST_F(NoteCollectionTest, TheAuthorFilterIsExactAndCaseSensitive) {
    host::StoryDescription story{"Story", false, "", {}};
    // Three authors that differ only by case or by a trailing word; only the exact name passes.
    story.flow = {U"a", Note(U"Anna", "2026-12-01T10:00:00Z", U"one"),
                  U"b", Note(U"anna", "2026-12-01T10:00:00Z", U"two"),
                  U"c", Note(U"Anna B", "2026-12-01T10:00:00Z", U"three")};
    host::DocumentDescription document;
    document.stories = {story};
    Open(document);
    InterfacePtr<IQLRYSessionPrefs>(QuerySessionPrefs())->SetUserFilter(WideString(u"Anna"));
    ShowPanel();
    EXPECT_THAT(ShownRows(), UnorderedElementsAre("Anna: one"));
}

// The rows that an author filter leaves out go in runs, from the last run to the first: each content row
// still shown must be renumbered past every run removed before it, and a selected row that goes is
// deselected.
TEST_F(NoteCollectionTest, PickingAnAuthorTakesTheOtherRowsOutRunByRun) {
    host::StoryDescription story{"Story", false, "", {}};
    // Bob's rows lie in four runs (1, 2, 1 and 2 rows long) around Ann's, so the removal must
    // handle runs of several lengths at the start, middle and end.
    const std::vector<std::u32string> authors = {U"Bob", U"Ann", U"Bob", U"Bob", U"Ann", U"Ann",
                                                 U"Ann", U"Bob", U"Ann", U"Bob", U"Bob"};
    for (std::size_t i = 0; i < authors.size(); ++i)
        story.flow.push_back(Note(authors[i], "2026-12-01T10:00:00Z",
                                  U"note " + std::u32string(1, static_cast<char32_t>(U'a' + i))));
    host::DocumentDescription document;
    document.stories = {story};
    Open(document);
    ShowPanel();
    int32 selected = 0;
    // List box rows map to content rows through contentRow, so this walks the list until the first
    // row whose note is not Ann's; that row goes when Ann is picked.
    while (Content().GetRow(ListBox()->GetRow(selected).contentRow.row).author == WideString(U"Ann"))
        ++selected;
    // Selects without telling the content and without broadcasting, so only the filter can change
    // the selection afterwards.
    ListBox()->SelectRow(&selected, /*iNotifyContent=*/kFalse, kRedrawChanged, /*iBroadcast=*/kFalse);

    // Item 1 of the author drop-down is Ann, as the expected rows show.
    InterfacePtr<IDropDownListController>(Widget(kUserFilterWidgetID))->Select(1, kTrue, kTrue);

    EXPECT_THAT(ShownRows(), UnorderedElementsAre("Ann: note b", "Ann: note e", "Ann: note f", "Ann: note g",
                                                  "Ann: note i"));
    EXPECT_EQ(CountText(), "5");
    std::vector<int32> stillSelected;
    ListBox()->GetSelectedRows(&stillSelected);
    EXPECT_THAT(stillSelected, IsEmpty());
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

// No stories means no notes: the list is emptied and the count reads "0", not blank.
TEST_F(NoteCollectionTest, ADocumentWithoutStoriesEmptiesTheListAndCountsZero) {
    Open(host::DocumentDescription{});
    ShowPanel();
    EXPECT_EQ(ListBox()->CountRows(), 0);
    EXPECT_EQ(CountText(), "0");
}

TEST_F(NoteCollectionTest, AChangedRowRedrawsOnlyItsChangedCellsAndRaisesTheRefillFlags) {
    OpenNotesModifiedAt({"2026-12-01T10:15:07Z", "2026-12-01T11:00:00Z", "2026-12-01T12:00:00Z"});
    ShowPanel();
    // Each case changes one field of row 0 and states which refill flags must rise and whether any
    // cell is invalidated.
    struct Case {
        const char* what;
        std::function<void(NoteRow&)> change;
        bool fillUsers;
        bool fillDates;
        bool redrawn;
    };
    // Users refill on an author change and dates only when the modified minute changes, since the
    // date filters work by minute; colour differences below about 1e-8 do not count as a change,
    // larger ones redraw.
    const std::vector<Case> cases = {
        {"nothing", [](NoteRow&) {}, false, false, false},
        {"the author", [](NoteRow& row) { row.author = WideString(u"Bruno"); }, true, false, true},
        {"the excerpt", [](NoteRow& row) { row.excerpt = PMString("Other"); }, false, false, true},
        {"the modified time within its minute",
         [](NoteRow& row) { row.modified = At("2026-12-01T10:15:42"); }, false, false, true},
        {"the modified minute", [](NoteRow& row) { row.modified = At("2026-12-01T10:16:42"); }, false, true,
         true},
        {"the colour by 0.5e-8", [](NoteRow& row) { row.authorRed += 0.5e-8; }, false, false, false},
        {"the colour by 2e-8", [](NoteRow& row) { row.authorBlue += 2e-8; }, false, false, true},
        {"the created time, which is never taken",
         [](NoteRow& row) { row.created = At("2020-01-01T00:00:00"); }, false, false, false},
        {"the story, taken without a redraw",
         [](NoteRow& row) { row.story = UIDRef(row.story.GetDataBase(), 99); }, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const int32 index = 0;
        NoteRow changed = Content().GetRow(index);
        const NoteRow before = changed;
        test.change(changed);
        // Painting first empties the update region, so what is left after the call is due to this
        // change alone.
        PanelWindow().Paint();
        bool fillUsers = false;
        bool fillDates = false;
        Observer().AddOrUpdateNoteRow(changed, fillUsers, fillDates);
        EXPECT_EQ(fillUsers, test.fillUsers);
        EXPECT_EQ(fillDates, test.fillDates);
        EXPECT_EQ(!PanelWindow().UpdateRegion().IsEmpty(), test.redrawn);
        if (test.redrawn) {
            const RECT bounds = PanelWindow().UpdateRegion().Bounds();
            // The invalidated area is no taller than one row of 20.
            EXPECT_LE(bounds.bottom - bounds.top, 20) << "one row at most";
        }
        const NoteRow& after = Content().GetRow(index);
        // The created time is never taken from a changed row, while the story is always taken.
        EXPECT_EQ(after.created, before.created);
        EXPECT_EQ(after.story, changed.story);
        // Puts the row back as it was, so each case starts from the same row.
        Observer().AddOrUpdateNoteRow(before, fillUsers, fillDates);
    }
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(NoteCollectionTest, ANoteThatMovedToAnotherStoryKeepsItsRow) {
    IDocument* document = OpenNotesModifiedAt({"2026-12-01T10:15:07Z"});
    ShowPanel();
    NoteRow moved = Content().GetRow(0);
    const UIDRef otherStory(document->GetDocDataBase(), 1234);
    moved.story = otherStory;
    bool fillUsers = false;
    bool fillDates = false;
    // A row whose story changed is updated in place: still one row, now holding the new story.
    Observer().AddOrUpdateNoteRow(moved, fillUsers, fillDates);
    EXPECT_EQ(Content().CountRows(), 1);
    EXPECT_EQ(Content().GetRow(0).story, otherStory);
}

} // namespace
