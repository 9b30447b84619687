/*
 * Two demo steps that drive the notes panel's list box and the front document's caret against each
 * other, and print what each side shows afterwards. Both steps reach the list through NotesList,
 * which throws when the widget has no list-box controller. Both read the document through
 * FrontContent, which throws when no document is open. SelectNoteRowStep selects row 0 with
 * notification and broadcast on, prints the caret and opened notes, then broadcasts a double-click
 * and prints them again. MoveCaretIntoNoteStep puts the caret into another note and prints which
 * rows the list then holds selected.
 */
#include "NoteNavigationSteps.h"

#include "DemoContext.h"
#include "PanelWidget.h"

#include "listbox/ISCListBoxController.h"
#include "listbox/ListBoxMessages.h"
#include "listbox/ListBoxRedrawModes.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/text/UnicodeConversion.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

host::DocumentContent& FrontContent(DemoContext& context) {
    host::Documents& documents = context.host.OpenDocuments();
    host::DocumentContent* content = documents.Front() ? documents.ContentOf(documents.Front()) : nullptr;
    if (!content)
        throw std::runtime_error("no document is open");
    return *content;
}

// The note whose anchor stands right before the caret, else the one whose text holds it.
UID NoteAtCaret(const host::DocumentContent& content) {
    // A selection that lies in no story gives kInvalidUID, which both callers turn into "no note"
    // through content.Note.
    const host::StoryContent* story = content.Story(content.Selection().story);
    if (!story)
        return kInvalidUID;
    // The anchor just before the caret is checked first: with the caret at index 10, a note
    // anchored at 9 wins over a note whose text holds index 10.
    const UID anchored = content.NoteAnchoredAt(*story, content.Selection().start - 1);
    return anchored != kInvalidUID ? anchored : content.NoteAt(*story, content.Selection().start);
}

// Prints the caret's story and start index, and adds the author and anchor of the note at the
// caret when there is one.
void PrintCaret(DemoContext& context) {
    const host::DocumentContent& content = FrontContent(context);
    const host::StoryContent* story = content.Story(content.Selection().story);
    if (!story) {
        context.out << "caret: no text selection\n";
        return;
    }
    context.out << "caret: story \"" << story->name << "\" at index " << content.Selection().start;
    if (const host::NoteContent* note = content.Note(NoteAtCaret(content)))
        context.out << ", at the note by " << host::CodePointsToUTF8(note->author) << " anchored at "
                    << note->anchor;
    context.out << '\n';
}

void PrintOpenedNotes(DemoContext& context) {
    const host::DocumentContent& content = FrontContent(context);
    // The opened list belongs to the host's navigation state, not to the document, so it keeps
    // every note opened since it was last cleared.
    const std::vector<host::OpenedNote>& opened = context.host.OpenDocuments().Navigation().opened;
    if (opened.empty())
        context.out << "notes opened: none\n";
    for (const host::OpenedNote& each : opened) {
        // A UID the front document does not hold prints "?" as its author instead of failing.
        const host::NoteContent* note = content.Note(each.note);
        context.out << "note opened: UID " << each.note << " by "
                    << (note ? host::CodePointsToUTF8(note->author) : "?") << '\n';
    }
}

void PrintSelectedRows(DemoContext& context, const NotesPanelWidgets& widgets,
                       ISCListBoxController& listBox) {
    std::vector<int32> selected;
    listBox.GetSelectedRows(&selected);
    // The table holds only rows in view, so a selected row scrolled out of view prints its number
    // without its cells.
    const PanelRowsTable table = PanelRowsTable::Read(context, widgets);
    if (selected.empty())
        context.out << "selected row: none\n";
    for (int32 row : selected) {
        context.out << "selected row: " << row;
        if (table.Shows(row))
            context.out << " (" << table.Line(row) << ")";
        context.out << '\n';
    }
}

InterfacePtr<ISCListBoxController> NotesList(DemoContext& context, const NotesPanelWidgets& widgets) {
    InterfacePtr<ISCListBoxController> listBox(PanelWidget(context, widgets.panel, widgets.listBox));
    if (!listBox)
        throw std::runtime_error("the notes list has no controller");
    return listBox;
}

} // namespace

void SelectNoteRowStep::Run(DemoContext& context) {
    const InterfacePtr<ISCListBoxController> listBox = NotesList(context, mWidgets);
    if (listBox->CountRows() == 0) {
        context.out << "the notes list is empty: no row selected\n";
        return;
    }
    host::NoteNavigation& navigation = context.host.OpenDocuments().Navigation();
    // Cleared first so that the opened notes printed below are only those this step's select and
    // double-click led to.
    navigation.opened.clear();

    int32 row = 0;
    // Content notification and broadcast are both on, so the selection reaches the panel's
    // listeners as a click would; the caret and opened notes printed next show their response.
    listBox->SelectRow(&row, /*notifyContent=*/kTrue, kRedrawChangedAlso, /*broadcast=*/kTrue);
    PrintSelectedRows(context, mWidgets, *listBox);
    PrintCaret(context);
    PrintOpenedNotes(context);

    context.out << "double-click on the row\n";
    // The double-click message is broadcast with no data; the caret and opened notes are printed
    // again to show what it added to the plain selection.
    listBox->Broadcast(kListBoxDoubleClickMessage, nullptr);
    PrintCaret(context);
    PrintOpenedNotes(context);
}

void MoveCaretIntoNoteStep::Run(DemoContext& context) {
    const InterfacePtr<ISCListBoxController> listBox = NotesList(context, mWidgets);
    host::DocumentContent& content = FrontContent(context);
    const host::NoteContent* current = content.Note(NoteAtCaret(content));
    if (!current) {
        context.out << "the caret is at no note: not moved\n";
        return;
    }

    // The first note of the same author in the document's order, other than the one at the caret.
    const host::NoteContent* next = nullptr;
    UID nextStory = kInvalidUID;
    // The scan runs over every story and item even after a match; the !next test keeps the first
    // match in document order.
    for (UID storyUID : content.Stories()) {
        for (const host::InlineItem& item : content.Story(storyUID)->items) {
            const host::NoteContent* note = content.Note(item.uid);
            // note != current compares pointers, so only the very note at the caret is skipped;
            // another note with equal text still counts.
            if (note && note != current && !next && note->author == current->author) {
                next = note;
                nextStory = storyUID;
            }
        }
    }
    if (!next) {
        context.out << "the author of the note at the caret wrote no other note: not moved\n";
        return;
    }

    // A note's text starts one past its anchor character (as FirstNote in PanelRowSteps reads it),
    // so anchor + 2 is one character into the text: anchor 40 gives text from 41 and the caret at
    // 42.
    const int32 caret = next->anchor + 2;
    context.out << "caret put into the note by " << host::CodePointsToUTF8(next->author) << " anchored at "
                << next->anchor << ", at index " << caret << '\n';
    // Equal start and end make a caret with no selected range, in the front document that
    // FrontContent read.
    context.host.OpenDocuments().SelectText(context.host.OpenDocuments().Front(), nextStory, caret, caret);
    PrintCaret(context);
    // The list's selection is printed last to show whether the panel followed the caret into the
    // new note.
    PrintSelectedRows(context, mWidgets, *listBox);
}
