#pragma once

#include "listbox/PCSCListBoxContent.h"
#include "notespanel/FoldedNames.h"
#include "notespanel/GapVector.h"
#include "notespanel/NoteRow.h"

#include <unordered_map>
#include <vector>

// The notes panel's rows as the list box sees them: it counts, compares and draws the note rows that the
// panel observer's rebuild merges in. The rows stay in the order they were first added; the list box shows
// them sorted.
class ListContent : public PCSCListBoxContent {
public:
    explicit ListContent(bool iEditorialColumn);
    ~ListContent() override;

    int32 CountRows() override;
    int32 Compare(int32 iRow1, int32 iRow2, const std::vector<SCListBoxSortSpec>& iSortKeys) override;
    void DrawCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, int32 iRow, uint64 iColumnID,
                  uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows, uint8 iStripe,
                  ISCListBoxController* iControllerP, IListBoxUtils* iListBoxUtilsP) override;

    // The index of the row of the note; -1 when no row shows it.
    int32 FindRowByNoteUID(UID iNoteUID) const;

    // The rows, read freely (0 <= iRow < CountRows()); rows come and go only through the operations below,
    // which keep the lookup by note UID in step. A row's author, article and modified time, which sorts
    // read from copies of their own, change only through their setters; its other fields may be written.
    const NoteRow& GetRow(int32 iRow) const { return mRows.At(static_cast<std::size_t>(iRow)); }
    NoteRow& GetRow(int32 iRow) { return mRows.At(static_cast<std::size_t>(iRow)); }
    // Room for that many rows in all, so that appending up to them moves no row.
    void ReserveRows(std::size_t iRows);
    // Answers the new row's index.
    int32 AppendRow(NoteRow iRow);
    void SetAuthor(int32 iRow, const WideString& iAuthor);
    void SetArticle(int32 iRow, uint32 iArticleUID, const WideString& iArticleName);
    void SetModified(int32 iRow, const IDTime& iModified);
    // The rows behind it move one index down. Erasing many rows from the last to the first costs the rows
    // kept between them, not every row behind each one.
    void EraseRow(int32 iRow);
    void ClearRows();
    void MarkAllRowsStale();

    bool HasEditorialColumn() const { return mEditorialColumn; }
    void SetEditorialColumn(bool iEditorialColumn) { mEditorialColumn = iEditorialColumn; }

    // A sort key naming a column that the content does not know is warned about once until this is called;
    // the panel calls it at the start of each rebuild.
    void ResetUnknownSortKeyWarning() { mWarnedUnknownSortKey = false; }

private:
    // What a sort reads of a row, apart from the row: a sort of many rows reads a small array instead of
    // reaching into rows scattered over the memory. The names are folded (FoldedNames).
    struct SortKeys {
        const std::u32string* author = nullptr;
        const std::u32string* articleName = nullptr;
        IDTime created;
        IDTime modified;
    };

    bool IsRow(int32 iRow) const;
    SortKeys& KeysOf(int32 iRow) { return mSortKeys.At(static_cast<std::size_t>(iRow)); }

    GapVector<NoteRow> mRows;
    // Beside mRows, row for row.
    GapVector<SortKeys> mSortKeys;
    FoldedNames mFoldedNames;
    bool mEditorialColumn = false;
    // Note UID -> its first row, made again after a removal moved rows (see EraseRow).
    mutable std::unordered_map<UID, int32> mRowByNoteUID;
    mutable bool mRowByNoteUIDValid = true;
    bool mWarnedUnknownSortKey = false;
};
