/*
 * Drives the notes panel of the real plug-in over the sample document through its widgets, found
 * by ID. ShownPanel loads the module, can restore saved session data, then opens the document and
 * shows the panel. Its helpers read the count text, find and pick entries of the author drop-down,
 * and find the note anchored before the caret. One test picks an author, saves the session, and
 * checks that a second host restored from that data shows the same filter. The other checks both
 * directions of the link between list rows and the caret, and that a double-click opens the
 * caret's note.
 */
#include "listbox/ISCListBoxController.h"
#include "listbox/ListBoxMessages.h"
#include "runtime/Host.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/DocumentFile.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/loader/PlugInLoader.h"
#include "runtime/session/SessionData.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IStringListControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "tests/e2e/PlugInIDs.h"

#include <gmock/gmock.h>

#include <string>

namespace {

// The same widget is used both as a string list for reading entries and as a drop-down controller
// for selecting them.
constexpr WidgetID kUserFilter{0x81C40};

// The real plug-in over the sample document, its notes panel shown.
class ShownPanel {
public:
    // Session data is loaded after the module and before the document opens and the panel shows,
    // so the panel first appears with the restored settings.
    explicit ShownPanel(host::SessionData* ioSession = nullptr) : mLoader(mHost) {
        mLoader.Load(QLRY_MODULE_PATH, kQuillary);
        if (ioSession)
            host::LoadSessionData(mHost, *ioSession);
        mDocument = mHost.OpenDocuments().Open(host::ReadDocumentFile(QLRY_SAMPLE_DOCUMENT));
        mHost.UI().Panels().Show(kNotesPanel);
    }

    host::Host& Host() { return mHost; }
    IDocument* Document() const { return mDocument; }
    host::DocumentContent& Content() { return *mHost.OpenDocuments().ContentOf(mDocument); }
    IControlView* Widget(WidgetID iWidget) {
        return InterfacePtr<IPanelControlData>(mHost.UI().Panels().Find(kNotesPanel))
            ->FindWidget(iWidget, 9999);
    }
    InterfacePtr<ISCListBoxController> List() {
        return InterfacePtr<ISCListBoxController>(Widget(kNotesList));
    }
    // The count is compared as text, for example "8".
    std::string Count() {
        return InterfacePtr<ITextControlData>(Widget(kNoteCount))->GetString().GetUTF8String();
    }
    // The entry of the author drop-down that reads the text.
    int32 AuthorEntry(const std::string& iAuthor) {
        const InterfacePtr<IStringListControlData> entries(Widget(kUserFilter));
        // The loop starts at entry 1, so entry 0 is never matched. -1 is returned when no later
        // entry reads the text.
        for (int32 i = 1; i < entries->Length(); ++i)
            if (entries->GetString(i).GetUTF8String() == iAuthor)
                return i;
        return -1;
    }
    int32 SelectedAuthorEntry() {
        // The returned index is compared with AuthorEntry's index after a reload.
        return InterfacePtr<IDropDownListController>(Widget(kUserFilter))->GetSelected();
    }
    void PickAuthorEntry(int32 iEntry) {
        InterfacePtr<IDropDownListController>(Widget(kUserFilter))->Select(iEntry, kTrue, kTrue);
    }
    // The note anchored right before the caret.
    UID NoteBeforeCaret() {
        // A selection whose story cannot be found gives kInvalidUID. Otherwise the note anchored
        // one position before the selection start is looked up, so a start of 12 looks at position
        // 11.
        const host::StoryContent* story = Content().Story(Content().Selection().story);
        return story ? Content().NoteAnchoredAt(*story, Content().Selection().start - 1) : kInvalidUID;
    }

private:
    host::Host mHost;
    host::PlugInLoader mLoader;
    // Stays null until the constructor opens the sample document.
    IDocument* mDocument = nullptr;
};

TEST(NotesPanelNavigationTest, AnAuthorPickedFiltersTheListAndSurvivesAReload) {
    host::AlertRecorder::Clear();
    // Declared outside both scopes so that it outlives the first host and can be loaded into the
    // second.
    host::SessionData saved;
    {
        ShownPanel panel;
        EXPECT_EQ(panel.Count(), "8") << "every note but the one in the nested table";
        const int32 chen = panel.AuthorEntry("Chen");
        // Requires a match past entry 0, because AuthorEntry returns -1 when it finds none.
        ASSERT_GT(chen, 0);
        panel.PickAuthorEntry(chen);
        EXPECT_EQ(panel.Count(), "1") << "Chen's note in the nested table is never listed";
        // Saved while the first host is still alive, after the pick has changed the filter.
        host::SaveSessionData(panel.Host(), saved);
    }
    {
        ShownPanel panel(&saved);
        EXPECT_EQ(panel.Count(), "1");
        // Compares entry indexes, so the restored pick must be the entry that reads "Chen".
        EXPECT_EQ(panel.SelectedAuthorEntry(), panel.AuthorEntry("Chen"));
    }
    EXPECT_THAT(host::AlertRecorder::Alerts(), testing::IsEmpty());
}

TEST(NotesPanelNavigationTest, ARowShowsItsNoteAndTheCaretSelectsARow) {
    host::AlertRecorder::Clear();
    {
        ShownPanel panel;
        const InterfacePtr<ISCListBoxController> list = panel.List();
        ASSERT_GT(list->CountRows(), 1);

        // A click on the first row puts the caret right after its note's anchor.
        int32 first = 0;
        // Selecting row 0 is expected to move the caret to its note without opening it, so the
        // navigation log stays empty.
        list->SelectRow(&first, kTrue, 2, kTrue);
        const UID shown = panel.NoteBeforeCaret();
        EXPECT_NE(shown, kInvalidUID);
        EXPECT_TRUE(panel.Host().OpenDocuments().Navigation().opened.empty());

        // The caret put into the text of another note selects that note's row: a double-click on it opens
        // the note the caret is in.
        const host::StoryContent* lead = panel.Content().Story(panel.Content().Stories().front());
        // The lead story's first inline item is taken as a note. The ASSERT makes sure it differs
        // from the note already shown, so that a change of row can be seen.
        const host::InlineItem& firstNote = lead->items.front();
        ASSERT_NE(firstNote.uid, shown);
        // Three positions past the anchor index, as an empty selection: an anchor at 40 puts both
        // ends of the selection at 43, inside that note's text.
        const int32 inside = firstNote.index + 3;
        panel.Host().OpenDocuments().SelectText(panel.Document(), panel.Content().Stories().front(), inside,
                                                inside);
        std::vector<int32> selected;
        list->GetSelectedRows(&selected);
        ASSERT_EQ(selected.size(), 1u);
        // Row 0 belongs to the other note, so the caret's note must select some other row.
        EXPECT_NE(selected[0], 0);
        // The double-click message is broadcast directly. Exactly one navigation entry must
        // follow, and it must name the caret's note.
        list->Broadcast(kListBoxDoubleClickMessage, nullptr);
        ASSERT_EQ(panel.Host().OpenDocuments().Navigation().opened.size(), 1u);
        EXPECT_EQ(panel.Host().OpenDocuments().Navigation().opened[0].note, firstNote.uid);
    }
    // Checked after both scopes, so alerts from either host fail the test.
    EXPECT_THAT(host::AlertRecorder::Alerts(), testing::IsEmpty());
}

} // namespace
