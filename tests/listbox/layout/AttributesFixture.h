#pragma once

#include "listbox/layout/PCSCListBoxAttributes.h"
#include "runtime/database/PreDirtyRecord.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/errors/HostCallFaults.h"
#include "runtime/stream/MemoryStream.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/framework/frame/FakeBoss.h"
#include "tests/framework/frame/GuardedHostFixture.h"

#include <string>
#include <vector>

// A list box's attributes on a boss of the test's, inside a guard with a host that shows bug alerts as
// their codes.
class AttributesFixture : public GuardedHostFixture {
protected:
    static constexpr FileTag kAttributesTag = MakeFileTag("*LBA");
    static constexpr ImplementationID kAttributesImplementation{0x81C52};

    struct NewColumn {
        uint64 columnID;
        const char* title;
        uint16 visible = kTrue;
        PMReal width = 100.0;
        PMReal minWidth = 10.0;
    };

    void AddColumns(const std::vector<NewColumn>& iColumns) {
        for (const NewColumn& column : iColumns) {
            ASSERT_EQ(mAttributes.AddColumn(column.columnID, PMString(column.title), column.visible,
                                            column.width, column.minWidth, kAlignLeft),
                      kTrue);
        }
    }

    // Columns 1 to iCount, visible, with the keys 1 to iKeys in the order of the columns.
    void AddKeyedColumns(int iCount, int iKeys) {
        for (int index = 1; index <= iCount; ++index) {
            AddColumns({{static_cast<uint64>(index), "title"}});
            if (index <= iKeys) {
                ASSERT_EQ(mAttributes.SetSortColumn(static_cast<uint64>(index), 1), kTrue);
            }
        }
    }

    std::vector<int32> Positions(const std::vector<uint64>& iColumnIDs) {
        std::vector<int32> positions;
        for (uint64 columnID : iColumnIDs)
            positions.push_back(mAttributes.GetColumnPosition(columnID));
        return positions;
    }

    std::vector<int16> Priorities(const std::vector<uint64>& iColumnIDs) {
        std::vector<int16> priorities;
        for (uint64 columnID : iColumnIDs)
            priorities.push_back(mAttributes.GetColumnSortPriority(columnID));
        return priorities;
    }

    std::vector<uint64> VisibleColumnIDs() {
        std::vector<uint64> columnIDs;
        mAttributes.GetVisibleColumnIDs(&columnIDs);
        return columnIDs;
    }

    PMReal Width(uint64 iColumnID, int16 iScaled) {
        PMReal width = -1.0;
        return mAttributes.GetColumnWidth(width, iColumnID, iScaled);
    }

    // Everything the attributes store, in their stored form.
    std::vector<uint8> Stored() {
        host::MemoryStream stream;
        mAttributes.ReadWrite(&stream, kAttributesImplementation);
        return stream.Bytes();
    }

    // Reads the bytes into the attributes; answers the error the read left pending, which it takes back.
    ErrorCode Read(std::vector<uint8> iBytes) {
        host::MemoryStream stream(std::move(iBytes));
        mAttributes.ReadWrite(&stream, kAttributesImplementation);
        return TakePendingError();
    }

    int PreDirties() { return TheHost().PreDirties().Count(&mAttributes); }

    // Every PreDirty from now on fails with the code, until host::HostCallFaults::Off().
    static void RefusePreDirty(ErrorCode iCode) {
        host::HostCallFaults::FailFrom(host::HostCallFault::kFailingChange, 1, iCode);
    }

    static std::vector<std::string> TakeAlerts() {
        std::vector<std::string> texts = AlertTexts();
        host::AlertRecorder::Clear();
        return texts;
    }

    static ErrorCode TakePendingError() {
        const ErrorCode code = ErrorUtils::PMGetGlobalErrorCode();
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        return code;
    }

    FakeBoss mBoss;
    PCSCListBoxAttributes mAttributes{&mBoss};
};
