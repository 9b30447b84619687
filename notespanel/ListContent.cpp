// The bare numbers that go with 'lbct' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "notespanel/ListContent.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/text/TextConversions.h"
#include "framework/widgets/CellAlignment.h"
#include "listbox/painters/ListBoxCellPainters.h"
#include "notespanel/InstantiateObject.h"
#include "notespanel/NoteListColumns.h"
#include "sdk/graphics/IColorData.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMRect.h"

namespace {

constexpr FileTag kListContentTag = MakeFileTag("lbct");

constexpr PMReal kColorBoxSize = 8.0;
constexpr PMReal kColorBoxInset = 3.0;
constexpr PMReal kColorBoxTextGap = 2.0;
constexpr PMReal kBlackFrame = 0.0;

// A three-way order of the raw tick counts (-1, 0 or 1), as each case of the sort switch gives.
int32 CompareTimes(const IDTime& iA, const IDTime& iB) {
    if (iA.GetTime() < iB.GetTime())
        return -1;
    return iA.GetTime() > iB.GetTime() ? 1 : 0;
}

// Two rows of one name share its folded form.
int32 CompareFolded(const std::u32string* iA, const std::u32string* iB) {
    // FoldedNames hands out one address per distinct name, so equal pointers are equal names and
    // only different names are read.
    return iA == iB ? 0 : CompareCodePoints(*iA, *iB);
}

// The colour box of the author and article columns: 8 units square, 3 in from the cell's left, centred in
// its height.
PMRect ColorBoxOf(const PMRect& iCell) {
    // A cell 100 to 120 high gives a top of 100 + (20 - 8 + 1) * 0.5 = 106.5, so the box spans
    // 106.5 to 114.5.
    const PMReal top = iCell.Top() + (iCell.Height() - kColorBoxSize + 1.0) * 0.5;
    const PMReal left = iCell.Left() + kColorBoxInset;
    return PMRect(left, top, left + kColorBoxSize, top + kColorBoxSize);
}

PMRect TextBesideColorBox(const PMRect& iCell, const PMRect& iBox) {
    PMRect text = iCell;
    // With the 3 inset, 8 box and 2 gap, the text starts 13 units in from the cell's left.
    text.Left(iBox.Right() + kColorBoxTextGap);
    return text;
}

} // namespace

ListContent::ListContent(bool iEditorialColumn)
    : PCSCListBoxContent(PMString()), mEditorialColumn(iEditorialColumn) {}

ListContent::~ListContent() = default;

int32 ListContent::CountRows() {
    return static_cast<int32>(mRows.Size());
}

bool ListContent::IsRow(int32 iRow) const {
    return iRow >= 0 && static_cast<std::size_t>(iRow) < mRows.Size();
}

int32 ListContent::Compare(int32 iRow1, int32 iRow2, const std::vector<SCListBoxSortSpec>& iSortKeys) {
    // The result stays 0, a tie, when a row is missing or no key tells the two rows apart.
    int32 result = 0;
    GuardedEntry(kListContentTag, 111, [&] {
        // A list box that still shows rows the content no longer has compares them as equal.
        if (!IsRow(iRow1) || !IsRow(iRow2))
            return;
        const SortKeys& a = KeysOf(iRow1);
        const SortKeys& b = KeysOf(iRow2);
        // Keys are tried in order, and the first column that tells the rows apart decides: with
        // author then modified, two notes by one author are ordered by modified time.
        for (const SCListBoxSortSpec& key : iSortKeys) {
            int32 order = 0;
            switch (key.columnID) {
            case kAuthorColumnID:
                order = CompareFolded(a.author, b.author);
                break;
            case kExcerptColumnID:
                // The excerpt has no copy among the sort keys, so it is read from the rows
                // themselves.
                order = GetRow(iRow1).excerpt.Compare(kFalse, GetRow(iRow2).excerpt);
                break;
            case kCreatedColumnID:
                order = CompareTimes(a.created, b.created);
                break;
            case kArticleColumnID:
                // Without the editorial column every pair ties here, and the next key decides.
                order = mEditorialColumn ? CompareFolded(a.articleName, b.articleName) : 0;
                break;
            case kModifiedColumnID:
                order = CompareTimes(a.modified, b.modified);
                break;
            default:
                // One sort of thousands of comparisons warns once, not once per comparison.
                if (!mWarnedUnknownSortKey) {
                    mWarnedUnknownSortKey = true;
                    DebugWarning(kListContentTag, 100);
                }
                break;
            }
            if (order != 0) {
                // A descending key flips the sign: order 1 with ascending 0 gives -1.
                result = key.ascending != 0 ? order : -order;
                return;
            }
        }
    });
    return result;
}

void ListContent::DrawCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, int32 iRow,
                           uint64 iColumnID, uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows, uint8,
                           ISCListBoxController*, IListBoxUtils*) {
    GuardedEntry(kListContentTag, 194, [&] {
        // A row outside the content draws nothing, and neither does an unknown column.
        if (!IsRow(iRow))
            return;
        const NoteRow& row = GetRow(iRow);
        switch (iColumnID) {
        case kAuthorColumnID: {
            const PMRect box = ColorBoxOf(iCell);
            FillCellRGB(iGraphicsContextP, box, PMRGBColor{row.authorRed, row.authorGreen, row.authorBlue},
                        kBlackFrame);
            DrawCellText(iGraphicsContextP, TextBesideColorBox(iCell, box), row.author, kAlignLeft, iEnabled,
                         iSelected, iEnlargedRows);
            break;
        }
        case kExcerptColumnID:
            DrawCellText(iGraphicsContextP, iCell, row.excerpt, kAlignLeft, iEnabled, iSelected,
                         iEnlargedRows);
            break;
        case kCreatedColumnID:
            DrawIDTimeCell(iGraphicsContextP, iCell, row.created, iEnabled, iSelected, iEnlargedRows,
                           kTimeCellDateAndTime, nullptr);
            break;
        case kArticleColumnID: {
            const PMRect box = ColorBoxOf(iCell);
            // A row without an article gets no box fill, but its text still starts past the box's
            // place, so article names line up.
            if (row.articleUID != kInvalidUID) {
                const InterfacePtr<IColorData> color =
                    InstantiateObject<IColorData>(UIDRef(row.story.GetDataBase(), row.articleUID));
                FillCellColor(iGraphicsContextP, box, color.get(), kBlackFrame);
            }
            DrawCellText(iGraphicsContextP, TextBesideColorBox(iCell, box), row.articleName, kAlignLeft,
                         iEnabled, iSelected, iEnlargedRows);
            break;
        }
        case kModifiedColumnID:
            DrawIDTimeCell(iGraphicsContextP, iCell, row.modified, iEnabled, iSelected, iEnlargedRows,
                           kTimeCellDateAndTime, nullptr);
            break;
        default:
            break;
        }
    });
}

int32 ListContent::FindRowByNoteUID(UID iNoteUID) const {
    // The lookup is rebuilt after EraseRow invalidated it. Walking from the last row to the first
    // lets the lowest index win, so a note UID on several rows maps to its first row.
    if (!mRowByNoteUIDValid) {
        mRowByNoteUID.clear();
        for (auto row = static_cast<int32>(mRows.Size()); row-- > 0;)
            mRowByNoteUID[GetRow(row).noteUID] = row;
        mRowByNoteUIDValid = true;
    }
    const auto found = mRowByNoteUID.find(iNoteUID);
    return found == mRowByNoteUID.end() ? -1 : found->second;
}

void ListContent::ReserveRows(std::size_t iRows) {
    // The lookup is reserved with the rows, because AppendRow adds to it while it is valid.
    mRows.Reserve(iRows);
    mSortKeys.Reserve(iRows);
    mRowByNoteUID.reserve(iRows);
}

int32 ListContent::AppendRow(NoteRow iRow) {
    const int32 index = CountRows();
    // try_emplace keeps an earlier row of the same note UID, which holds to the first-row rule; an
    // invalid lookup is left for FindRowByNoteUID to rebuild.
    if (mRowByNoteUIDValid)
        mRowByNoteUID.try_emplace(iRow.noteUID, index);
    // The keys and the row go in at the same index, keeping mSortKeys beside mRows row for row; a
    // name seen before reuses its folded string.
    mSortKeys.Append(
        {mFoldedNames.Of(iRow.author), mFoldedNames.Of(iRow.articleName), iRow.created, iRow.modified});
    mRows.Append(std::move(iRow));
    return index;
}

void ListContent::SetAuthor(int32 iRow, const WideString& iAuthor) {
    // The row and its sort key change together; otherwise sorts would still order by the old
    // author.
    GetRow(iRow).author = iAuthor;
    KeysOf(iRow).author = mFoldedNames.Of(iAuthor);
}

void ListContent::SetArticle(int32 iRow, uint32 iArticleUID, const WideString& iArticleName) {
    NoteRow& row = GetRow(iRow);
    row.articleUID = iArticleUID;
    row.articleName = iArticleName;
    KeysOf(iRow).articleName = mFoldedNames.Of(iArticleName);
}

void ListContent::SetModified(int32 iRow, const IDTime& iModified) {
    // The time is held twice: in the row for drawing and in the keys for sorting.
    GetRow(iRow).modified = iModified;
    KeysOf(iRow).modified = iModified;
}

void ListContent::EraseRow(int32 iRow) {
    if (!IsRow(iRow))
        return;
    // Removing the last row moves no other row, so only its own lookup entry goes, and only if
    // that entry points at this row; an entry for the same UID that points at an earlier row
    // stays.
    if (iRow + 1 == CountRows() && mRowByNoteUIDValid) {
        const auto found = mRowByNoteUID.find(GetRow(iRow).noteUID);
        if (found != mRowByNoteUID.end() && found->second == iRow)
            mRowByNoteUID.erase(found);
    } else {
        // The rows behind move down: the lookup is made again when it is next asked, once for every
        // removal of a rebuild.
        mRowByNoteUIDValid = false;
    }
    mRows.Erase(static_cast<std::size_t>(iRow));
    mSortKeys.Erase(static_cast<std::size_t>(iRow));
}

void ListContent::ClearRows() {
    mRows.Clear();
    mSortKeys.Clear();
    // No key points at the folded names any more, so they go too; an empty lookup is valid, and
    // appends fill it directly.
    mFoldedNames.Clear();
    mRowByNoteUID.clear();
    mRowByNoteUIDValid = true;
}

void ListContent::MarkAllRowsStale() {
    for (int32 row = 0; row < CountRows(); ++row)
        GetRow(row).stale = true;
}
