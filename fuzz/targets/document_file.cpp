// The document reader over any text: ReadDocumentJson either reads a document or refuses it with its own
// error, which names the file. What it read, written as a file, reads back to the same document. A
// document read opens in a host, whose services then answer for every story, note and table without a
// fault, and closes again leaving no object behind.

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/Host.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/DocumentFile.h"
#include "runtime/document/DocumentFileWriter.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/document/IDocument.h"
#include "sdk/document/IStoryList.h"
#include "sdk/notes/INoteData.h"
#include "sdk/notes/INoteStoryUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/selection/ITextSelectionUtils.h"
#include "sdk/table/ITableCellText.h"
#include "sdk/table/ITableModel.h"
#include "sdk/table/ITableModelOwner.h"
#include "sdk/text/IOwnedItemUtils.h"
#include "sdk/text/ITextModel.h"

#include <string>

namespace {

// Counts the notes that a description holds. Each NoteDescription part of the flow counts one, and
// each table part adds the notes of every thread of every cell, through recursion, so notes in
// nested tables count too. The opened document and the services are both held to this figure.
std::size_t NotesIn(const host::Flow& flow) {
    std::size_t notes = 0;
    for (const host::FlowPart& part : flow) {
        if (std::holds_alternative<host::NoteDescription>(part))
            ++notes;
        else if (const auto* table = std::get_if<host::TablePart>(&part)) {
            for (const host::CellDescription& cell : table->table->cells) {
                for (const host::Flow& thread : cell.threads)
                    notes += NotesIn(thread);
            }
        }
    }
    return notes;
}

// Every note of the story's main flow and of its tables' cells (nested tables' too) through the
// services; answers how many it found.
std::size_t WalkStory(const UIDRef& story) {
    // Each anchored item is told apart by its UID. It is instantiated from the story's database
    // first as INoteData and then as ITableModelOwner.
    IDataBase* dataBase = story.GetDataBase();
    const InterfacePtr<ITextModel> text(
        static_cast<ITextModel*>(dataBase->Instantiate(story.GetUID(), ITextModel::kDefaultIID)));
    fuzz::Check(static_cast<bool>(text), "a story has no text model");
    OwnedItemDataList pending;
    // Seeds the work list with the items anchored in the main flow, from index 0 to the last index
    // of the text.
    UtilsBoss::Query<IOwnedItemUtils>()->GetOwnedItems(text.get(), 0, text->TotalLength() - 1, pending);
    std::size_t notes = 0;
    // The pending list is used as a stack. A table's cells push their own anchored items onto it,
    // so nested tables are walked without recursion. The loop ends once no table adds more items.
    while (!pending.empty()) {
        const OwnedItemData item = pending.back();
        pending.pop_back();
        fuzz::Check(static_cast<int32>(item.textIndex) < text->TotalLength(),
                    "an object is anchored past the text");
        const InterfacePtr<INoteData> note(
            static_cast<INoteData*>(dataBase->Instantiate(item.uid, INoteData::kDefaultIID)));
        if (note) {
            ++notes;
            int32 anchor = -1, length = -1;
            // The note's span must start at its anchor and end within the text. For example, an
            // anchor of 10 with a length of 4 ends at index 13, so TotalLength must be at least
            // 14.
            fuzz::Check(
                UtilsBoss::Query<INoteStoryUtils>()->GetNoteSpan(text.get(), item.uid, anchor, length) &&
                    anchor == static_cast<int32>(item.textIndex) && anchor + length <= text->TotalLength(),
                "a note's span is not where it is anchored");
            int32 position = -1;
            // Searching from the last index of the span, 13 in that example, must lead back to the
            // anchor at 10.
            fuzz::Check(UtilsBoss::Query<ITextSelectionUtils>()->FindNotePosition(story, anchor + length - 1,
                                                                                  position) &&
                            position == anchor,
                        "the end of a note's span does not lead to its anchor");
            // A note is finished here, so only items that are not notes go on to be tried as
            // tables.
            continue;
        }
        const InterfacePtr<ITableModelOwner> table(
            static_cast<ITableModelOwner*>(dataBase->Instantiate(item.uid, ITableModelOwner::kDefaultIID)));
        fuzz::Check(static_cast<bool>(table), "an anchored object is neither a note nor a table");
        const InterfacePtr<ITableModel> model(table->QueryModel());
        const InterfacePtr<ITableTextAccess> access(
            static_cast<ITableTextAccess*>(model->QueryCellTextAccess()));
        // Each cell adds the anchored items of each of its threads to pending, and the same loop
        // walks them later.
        for (GridID cell : *model) {
            const ITableCellText* cellText = access->GetCellText(cell);
            fuzz::Check(cellText != nullptr, "a cell of the model has no text");
            for (int32 k = 0; k < cellText->GetThreadCount(); ++k)
                cellText->GetOwnedItems(cellText->GetThreadKey(k), pending);
        }
    }
    return notes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = "input.json";
    host::DocumentDescription description;
    try {
        // Only the reader's own error is caught. Any other exception leaves the target and counts
        // as a finding.
        description = host::ReadDocumentJson(std::string(reinterpret_cast<const char*>(data), size), name);
    } catch (const host::DocumentFileError& error) {
        fuzz::Check(std::string(error.what()).starts_with(name + ": "),
                    "the reader's error does not name the file");
        return 0;
    }
    const std::string written = host::WriteDocumentJson(description);
    // The two written texts are compared, rather than the two descriptions. Writing what was read,
    // then reading and writing it again, must give identical text.
    fuzz::Check(host::WriteDocumentJson(host::ReadDocumentJson(written, name)) == written,
                "a document read does not write back the way it reads again");

    std::size_t described = 0;
    for (const host::StoryDescription& story : description.stories)
        described += NotesIn(story.flow);

    // The count is taken before the host exists. The block below destroys the host at its closing
    // brace, so the check after it sees only bosses that outlived it.
    const auto bossesBefore = host::ObjectModel::LiveBossCount();
    {
        host::Host host;
        IDocument* document = host.OpenDocuments().Open(description);
        fuzz::Check(document != nullptr, "a document that was read does not open");
        fuzz::Check(host.OpenDocuments().ContentOf(document)->NoteCount() == described,
                    "the document holds other notes than described");
        const InterfacePtr<IStoryList> stories(document);
        std::size_t found = 0;
        for (int32 i = 0; i < stories->GetStoryCount(); ++i)
            found += WalkStory(stories->GetNthStoryRef(i));
        fuzz::Check(found == described, "the services do not lead to every note");
        // The document is closed while its host is still alive, before the host's destructor runs
        // at the end of the block.
        host.OpenDocuments().Close(document);
    }
    fuzz::Check(host::ObjectModel::LiveBossCount() == bossesBefore,
                "an object of the document outlived its host");
    return 0;
}
