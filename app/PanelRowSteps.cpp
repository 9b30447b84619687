/*
 * Three steps on the notes panel, each of which reads the panel's rows through PanelRowsTable.
 * PanelRowsStep only prints them. EditNoteStep edits the front document's first note through the
 * host's command and reads the panel right after, before any idle step; it then runs one idle
 * step, counts the lazy deliveries made to the panel's boss class, and prints which rows changed.
 * StoryFilterStep checks the story-filter box, prints the rows that went, and unchecks it again.
 */
#include "PanelRowSteps.h"

#include "DemoContext.h"
#include "IdleStepReport.h"
#include "PanelRowsTable.h"
#include "PanelWidget.h"

#include "runtime/base/HexID.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentClasses.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/DocumentEdits.h"
#include "runtime/idle/IdleStep.h"
#include "runtime/text/UnicodeConversion.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/ITriStateControlData.h"

#include <stdexcept>

namespace {

// The panel's boss class in the plug-in's resources, which carries its observer.
constexpr ClassID kNotesPanelBoss{0x81C24};

// The first note of the front document's stories in text order: its UID and its text.
std::pair<UID, std::u32string> FirstNote(const host::DocumentContent& content) {
    // Stories and their inline items are walked in order, and the first item of the note class
    // ends the search.
    for (UID storyUID : content.Stories()) {
        const host::StoryContent* story = content.Story(storyUID);
        for (const host::InlineItem& item : story->items) {
            if (item.classID != host::kNoteBoss)
                continue;
            const host::NoteContent* note = content.Note(item.uid);
            // A note's text starts one past its anchor character and runs textLength characters:
            // anchor 12 and length 5 take indexes 13 to 17 of the story's text.
            return {item.uid, story->text.substr(static_cast<std::size_t>(note->anchor + 1),
                                                 static_cast<std::size_t>(note->textLength))};
        }
    }
    // Reached only when no story holds a note item.
    throw std::runtime_error("the front document has no note to edit");
}

} // namespace

void PanelRowsStep::Run(DemoContext& context) {
    PanelRowsTable::Read(context, mWidgets).Print(context.out);
}

void EditNoteStep::Run(DemoContext& context) {
    host::Documents& documents = context.host.OpenDocuments();
    IDocument* document = documents.Front();
    if (!document)
        throw std::runtime_error("no document is open, so there is no note to edit");
    const auto [note, text] = FirstNote(*documents.ContentOf(document));
    // The appended words make the new text differ from the old, so the edit is a real change.
    const std::u32string edited = text + U" (checked)";

    // Read before the edit, so that both the immediate read and the read after the idle step
    // compare against the panel's first state.
    const PanelRowsTable before = PanelRowsTable::Read(context, mWidgets);
    const ErrorCode result = host::DocumentEdits::EditNoteText(document, note, edited);
    context.out << "note " << note << ": \"" << host::CodePointsToUTF8(text) << "\" -> \""
                << host::CodePointsToUTF8(edited) << "\", command "
                << (result == kSuccess ? "done" : "failed with " + host::HexID(static_cast<uint32>(result)))
                << '\n';
    // Read again before any idle step runs, to show whether the command alone changed the rows in
    // view.
    const PanelRowsTable unchanged = PanelRowsTable::Read(context, mWidgets);
    context.out << "before the idle step the panel shows "
                << (unchanged.ShowsTheSameAs(before) ? "the same rows" : "other rows") << '\n';

    // Counted before the step, so PrintIdleStep gets only the close requests made during this idle
    // step.
    const std::size_t closedBefore = context.host.UI().Panels().CloseRequests().size();
    const host::IdleStep step = context.host.RunIdle(0);
    PrintIdleStep(context.out, step, context.host.UI().Panels().CloseRequests().size() - closedBefore);
    int refreshes = 0;
    for (const host::LazyDelivery& delivery : step.lazyDeliveries) {
        // Only deliveries to the panel's observer class are counted; delivery.changes tells how
        // many refresh requests were folded into that one delivery.
        if (delivery.observerClass != kNotesPanelBoss)
            continue;
        ++refreshes;
        context.out << "the idle step told the notes panel once, on protocol "
                    << host::HexID(delivery.protocol) << ", of the " << delivery.changes
                    << " refresh requests the edit led to\n";
    }
    context.out << "the notes panel refreshed " << refreshes << (refreshes == 1 ? " time\n" : " times\n");
    // The difference is taken against a fresh read made after the idle step.
    PanelRowsTable::PrintDifference(context.out, before, PanelRowsTable::Read(context, mWidgets));
}

void StoryFilterStep::Run(DemoContext& context) {
    const InterfacePtr<ITriStateControlData> checkBox(
        PanelWidget(context, mWidgets.panel, mWidgets.storyFilter));
    // Throws when the widget found has no tri-state data, naming the widget's ID.
    if (!checkBox)
        throw std::runtime_error("the notes panel has no story-filter check box " +
                                 host::HexID(mWidgets.storyFilter));
    const PanelRowsTable before = PanelRowsTable::Read(context, mWidgets);
    // The state is set through the control's data, as a user's click would set it, and the panel's
    // rows are read right after.
    checkBox->SetState(ITriStateControlData::kSelected, kTrue, kTrue);
    const PanelRowsTable after = PanelRowsTable::Read(context, mWidgets);
    context.out << "the story filter is " << (checkBox->IsSelected() ? "on" : "off") << "; count text \""
                << before.countText << "\" -> \"" << after.countText << "\"\n";
    PanelRowsTable::PrintDifference(context.out, before, after);
    // Unchecked again so that later steps read the list without the filter.
    checkBox->SetState(ITriStateControlData::kUnselected, kTrue, kTrue);
    context.out << "the story filter is " << (checkBox->IsSelected() ? "on" : "off")
                << " again; count text \"" << PanelRowsTable::Read(context, mWidgets).countText << "\"\n";
}
