/*
 * Reads and writes a list box's layout through one routine, TransferListBoxLayout, which moves a
 * legacy flag, the list options, a column count, one record per column and, in the current form,
 * the changed flag. The flag picks how column IDs and titles are stored. Writing never sets the
 * flag, so written data is always in the current form. Reading sends the records through
 * ReadColumns into a fresh vector, checking each one before the next and making odd values
 * harmless. Legacy records are then repaired, and the result replaces the layout's columns in one
 * step.
 */
#include "listbox/layout/ListBoxLayoutStream.h"

#include "framework/failure/FailThrow.h"
#include "framework/frame/StreamTransfer.h"
#include "listbox/layout/SCListBoxLayout.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/stream/IPMStream.h"

#include <cmath>
#include <unordered_set>
#include <utility>

namespace {

// kLegacy is only reached when reading, because writing leaves the flag false.
enum class StoredForm { kCurrent, kLegacy };

// The platform encoding and flag with which legacy titles are read.
constexpr int32 kLegacyTitleEncoding = 2;

// Legacy data holds a 32-bit ID, sign-extended, so its -1 is kInvalidColumnID.
void TransferColumnID(IPMStream* iStreamP, StoredForm iForm, uint64& ioColumnID) {
    // For example, a stored -1 becomes all 64 bits set, and a stored 7 stays 7.
    if (iForm == StoredForm::kLegacy) {
        int32 stored = 0;
        iStreamP->XferInt32(stored);
        ioColumnID = static_cast<uint64>(static_cast<int64>(stored));
        return;
    }
    // The signed round trip keeps every bit, so IDs above the int64 maximum are written and read
    // back unchanged.
    int64 bits = static_cast<int64>(ioColumnID);
    TransferInt64(iStreamP, bits);
    ioColumnID = static_cast<uint64>(bits);
}

// Reading and writing share this field order, so reordering or inserting a field changes the
// format in both directions at once.
void TransferColumn(IPMStream* iStreamP, StoredForm iForm, SCListBoxColumn& ioColumn) {
    TransferColumnID(iStreamP, iForm, ioColumn.columnID);
    if (iForm == StoredForm::kLegacy)
        ioColumn.title.ReadPlatformWriteUnicode(iStreamP, kLegacyTitleEncoding, kTrue);
    else
        ioColumn.title.ReadWrite(iStreamP);
    iStreamP->XferInt32(ioColumn.position);
    iStreamP->XferReal(ioColumn.width);
    iStreamP->XferReal(ioColumn.minWidth);
    iStreamP->XferBool(ioColumn.scalable);
    iStreamP->XferInt32(ioColumn.icon.resourceID);
    iStreamP->XferID(ioColumn.icon.pluginID);
    ioColumn.iconRect.ReadWrite(iStreamP);
    iStreamP->XferBool(ioColumn.hasTitle);
    // The stream moves a signed 16-bit value, so values above 32767 pass through the temporary bit
    // for bit.
    auto alignment = static_cast<int16>(ioColumn.alignment);
    iStreamP->XferInt16(alignment);
    ioColumn.alignment = static_cast<uint16>(alignment);
    iStreamP->XferInt16(ioColumn.sortPriority);
    iStreamP->XferBool(ioColumn.ascending);
}

// A stored value that no operation could have made reads as the nearest harmless one: an alignment that
// every title painter refuses, a key beyond the last one.
void MakeSafe(SCListBoxColumn& ioColumn) {
    if (ioColumn.alignment != kAlignLeft && ioColumn.alignment != kAlignCenter &&
        ioColumn.alignment != kAlignRight)
        ioColumn.alignment = kAlignLeft;
    // A priority of 0 means no sort key; 1..kMostSortKeys are the keys.
    if (ioColumn.sortPriority < 0 || ioColumn.sortPriority > SCListBoxLayout::kMostSortKeys)
        ioColumn.sortPriority = 0;
}

// Each block is read and checked before the next one, so a count beyond the data ends at the data's end.
std::vector<SCListBoxColumn> ReadColumns(IPMStream* iStreamP, StoredForm iForm, int32 iCount) {
    std::vector<SCListBoxColumn> columns;
    std::unordered_set<uint64> columnIDs;
    // The vector grows by push_back and is never sized from iCount, so a huge count stops at the
    // stream's end, where ThrowIfStreamFailed throws.
    for (int32 index = 0; index < iCount; ++index) {
        SCListBoxColumn column;
        TransferColumn(iStreamP, iForm, column);
        // Checked first, so data left by a failed read is never judged as an ID.
        ThrowIfStreamFailed(iStreamP);
        // insert answers false for an ID already seen: for IDs 4, 9, 4 the third record throws.
        if (column.columnID == kInvalidColumnID || !columnIDs.insert(column.columnID).second)
            SCThrowFail(kDamagedStreamError);
        MakeSafe(column);
        columns.push_back(std::move(column));
    }
    return columns;
}

// Legacy layouts show their visible columns in the order of the records and may hold widths below the
// minimum.
void RepairLegacyColumns(std::vector<SCListBoxColumn>& ioColumns) {
    // Position 0 marks a hidden column; the other positions are renumbered 1, 2, … in record
    // order, so 3, 0, 1 become 1, 0, 2.
    int32 position = 0;
    for (SCListBoxColumn& column : ioColumns) {
        if (column.position != 0)
            column.position = ++position;
        // A minimum within the tolerance of 0 counts as none, and a width is raised only when it
        // lies more than the tolerance below the minimum.
        const bool hasMinimum = !(std::abs(column.minWidth) < SCListBoxLayout::kTolerance);
        if (hasMinimum && column.width < column.minWidth - SCListBoxLayout::kTolerance)
            column.width = column.minWidth;
    }
}

} // namespace

void TransferListBoxLayout(IPMStream* iStreamP, SCListBoxLayout& ioLayout) {
    SCListBoxListOptions& options = ioLayout.options;
    // When writing, the flag stays kFalse, which selects the current form; when reading, it is
    // replaced by the stored value.
    bool16 legacy = kFalse;
    iStreamP->XferBool(legacy);
    const StoredForm form = legacy != kFalse ? StoredForm::kLegacy : StoredForm::kCurrent;
    iStreamP->XferReal(options.titleHeight);
    iStreamP->XferBool(options.enlargedTitles);
    iStreamP->XferReal(options.titleStripRightInset);
    iStreamP->XferReal(options.rowHeight);
    iStreamP->XferBool(options.enlargedRows);
    iStreamP->XferInt32(options.horizontalScrollBarIndent);
    iStreamP->XferBool(options.scrollBar);
    iStreamP->XferBool(options.rowDragEnabled);
    iStreamP->XferBool(options.multipleSelection);
    iStreamP->XferInt32(options.maxSelectionCount);
    iStreamP->XferBool(options.stretchLastColumn);
    iStreamP->XferBool(options.selectionEnabled);
    iStreamP->XferBool(options.variableRowHeights);
    TransferColumnID(iStreamP, form, options.storedColumnID);
    iStreamP->XferReal(options.sortMarkOffsetX);
    iStreamP->XferReal(options.sortMarkOffsetY);
    iStreamP->XferInt32(options.titleStyle);
    // When writing, this sends the column count; when reading, the stored count overwrites it.
    auto count = static_cast<int32>(ioLayout.Columns().size());
    iStreamP->XferInt32(count);

    if (iStreamP->IsReading() != kFalse) {
        // Checked before the sign test, so a stream that ended early reports its own error, not
        // kDamagedStreamError.
        ThrowIfStreamFailed(iStreamP);
        if (count < 0)
            SCThrowFail(kDamagedStreamError);
        std::vector<SCListBoxColumn> columns = ReadColumns(iStreamP, form, count);
        // Only current data holds the changed flag; a legacy read leaves options.changed as it
        // was.
        if (form == StoredForm::kCurrent)
            iStreamP->XferBool(options.changed);
        ThrowIfStreamFailed(iStreamP);
        if (form == StoredForm::kLegacy)
            RepairLegacyColumns(columns);
        ioLayout.ReplaceColumns(std::move(columns));
        return;
    }
    // Each column is copied because TransferColumn takes a mutable reference, so writing leaves
    // the layout's records alone.
    for (SCListBoxColumn column : ioLayout.Columns())
        TransferColumn(iStreamP, form, column);
    iStreamP->XferBool(options.changed);
    ThrowIfStreamFailed(iStreamP);
}
