/*
 * Checks the attributes' stored form through ReadWrite. A layout is written by the test's
 * StoredFormWriter, read in, checked through the getters and written back for a byte comparison.
 * It covers the legacy form's repairs, stored values that are read as harmless ones, and refused
 * layouts with their errors. It also covers reads that fail at every byte and every stream
 * transfer, a write that fails, and the notes list box's layout from the plug-in's resources. The
 * set-up puts known columns and a key in place, so that "left as it was" can be checked by
 * comparing the written form.
 */
#include "framework/frame/PPlugIn.h"
#include "listbox/views/ListBoxTitleButtons.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/stream/FailingStream.h"
#include "runtime/text/TextStreamForms.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/stream/IPMStream.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "tests/listbox/StoredLayoutWriter.h"
#include "tests/listbox/layout/AttributesFixture.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using testing::ElementsAre;

// Turns a layout into its stored bytes, in the current or legacy form that the layout selects.
std::vector<uint8> Bytes(const StoredLayout& iLayout) {
    return StoredFormWriter().Write(iLayout);
}

// Every stored value away from its default, the column IDs beyond 32 bits.
StoredLayout EveryValueSet() {
    // The header values are all non-default, with the stored column ID beyond 32 bits.
    StoredLayout layout{.titleHeight = 19.5,
                        .enlargedTitles = 1,
                        .titleStripRightInset = 15.0,
                        .rowHeight = 17.25,
                        .enlargedRows = 1,
                        .horizontalScrollBarIndent = 3,
                        .scrollBar = 1,
                        .rowDragEnabled = 1,
                        .multipleSelection = 1,
                        .maxSelectionCount = 40,
                        .stretchLastColumn = 1,
                        .selectionEnabled = 0,
                        .variableRowHeights = 1,
                        .storedColumnID = 0x123456789A,
                        .sortMarkOffsetX = -2.5,
                        .sortMarkOffsetY = 1.5,
                        .titleStyle = 2,
                        .changed = 1};
    // The records are stored out of visible order. Positions 2, 1 and 0 make the visible order 7
    // then 0x500000001, and the last column is hidden with an empty title. Priorities 1 and 2 make
    // column 7 the first key.
    layout.columns = {
        StoredColumn{.columnID = 0x500000001,
                     .title = "0x81C20Author",
                     .position = 2,
                     .width = 60.0,
                     .minWidth = 30.0,
                     .scalable = 0,
                     .iconID = 600,
                     .iconPlugIn = 0x81C20,
                     .iconRect = PMRect(1, 2, 13, 14),
                     .hasTitle = 0,
                     .alignment = kAlignRight,
                     .priority = 2,
                     .ascending = 0},
        StoredColumn{
            .columnID = 7, .title = "Text \xC3\xA4", .position = 1, .alignment = kAlignCenter, .priority = 1},
        StoredColumn{.columnID = 0xFFFFFFFF, .title = "", .position = 0}};
    return layout;
}

class AttributesStoredFormTest : public AttributesFixture {
protected:
    // Columns 1 and 2 and a key, which a failed read must leave as they are; not marked changed.
    void SetUp() override {
        // The base set-up runs before any column is added.
        AttributesFixture::SetUp();
        AddColumns({{1, "a"}, {2, "b", kFalse}});
        mAttributes.SetSortColumn(1, 1);
        // Clears the changed flag so the tests can see whether a read sets it.
        mAttributes.SetChanged(kFalse);
    }
};

// After the read, each getter answers its stored value. Writing back then gives exactly the input
// bytes, so reading and writing agree on every field.
TEST_F(AttributesStoredFormTest, EveryStoredValueIsReadAndWrittenBackAsItWas) {
    const std::vector<uint8> bytes = Bytes(EveryValueSet());
    ASSERT_EQ(Read(bytes), kSuccess);

    PMReal value = 0.0;
    EXPECT_EQ(mAttributes.GetTitleHeight(value, 0), 19.5);
    EXPECT_EQ(mAttributes.IsEnlargedTitles(), kTrue);
    EXPECT_EQ(mAttributes.GetTitleStripRightInset(value), 15.0);
    EXPECT_EQ(mAttributes.GetRowHeight(value, 0), 17.25);
    EXPECT_EQ(mAttributes.IsEnlargedRows(), kTrue);
    EXPECT_EQ(mAttributes.GetHorizontalScrollBarIndent(), 3u);
    EXPECT_EQ(mAttributes.HasScrollBar(), kTrue);
    EXPECT_EQ(mAttributes.IsRowDragEnabled(), kTrue);
    EXPECT_EQ(mAttributes.IsMultipleSelection(), kTrue);
    EXPECT_EQ(mAttributes.GetMaxSelectionCount(), 40);
    EXPECT_EQ(mAttributes.IsLastColumnStretched(), kTrue);
    EXPECT_EQ(mAttributes.IsSelectionEnabled(), kFalse);
    EXPECT_EQ(mAttributes.HasVariableRowHeights(), kTrue);
    EXPECT_EQ(mAttributes.GetSortMarkOffsetX(value), -2.5);
    EXPECT_EQ(mAttributes.GetSortMarkOffsetY(value), 1.5);
    EXPECT_EQ(mAttributes.GetTitleStyle(), 2u);
    EXPECT_EQ(mAttributes.IsChanged(), kTrue);

    EXPECT_EQ(mAttributes.CountColumns(), 3);
    EXPECT_THAT(VisibleColumnIDs(), ElementsAre(7u, 0x500000001u));
    EXPECT_EQ(mAttributes.GetColumnTitle(0x500000001).GetUTF8String(), "0x81C20Author");
    EXPECT_EQ(mAttributes.GetColumnTitle(7).GetUTF8String(), "Text \xC3\xA4");
    EXPECT_EQ(Width(0x500000001, 0), 60.0);
    EXPECT_EQ(mAttributes.GetColumnMinWidth(value, 0x500000001, 0), 30.0);
    EXPECT_EQ(mAttributes.IsColumnScalable(0x500000001), kFalse);
    EXPECT_EQ(mAttributes.GetColumnIcon(0x500000001), (SCListBoxIconID{600, PluginID{0x81C20}}));
    PMRect rect;
    EXPECT_EQ(mAttributes.GetColumnRect(rect, 0x500000001, 0), PMRect(1, 2, 13, 14));
    EXPECT_EQ(mAttributes.HasColumnTitle(0x500000001), kFalse);
    EXPECT_EQ(mAttributes.GetColumnAlignment(0x500000001), kAlignRight);
    EXPECT_EQ(mAttributes.IsColumnSortAscending(0x500000001), kFalse);
    std::vector<SCListBoxSortSpec> keys;
    mAttributes.GetSortSpecs(&keys);
    // Keys come in priority order: column 7 is first and ascending, and 0x500000001 is second and
    // descending.
    EXPECT_THAT(keys, ElementsAre(SCListBoxSortSpec{7, 1}, SCListBoxSortSpec{0x500000001, 0}));

    EXPECT_EQ(Stored(), bytes);
}

// With a count of zero, the changed flag follows the count directly. No bytes are left unread, so
// nothing else is expected between the two.
TEST_F(AttributesStoredFormTest, ALayoutWithoutColumnsReadsTheChangedFlagRightAfterTheCount) {
    host::MemoryStream stream(Bytes(StoredLayout{.changed = 1}));
    mAttributes.ReadWrite(&stream, kAttributesImplementation);
    EXPECT_EQ(TakePendingError(), kSuccess);
    EXPECT_EQ(stream.Unread(), 0u);
    EXPECT_EQ(mAttributes.CountColumns(), 0);
    EXPECT_EQ(mAttributes.IsChanged(), kTrue);
}

// The width check that AddColumn makes is not applied to stored columns.
TEST_F(AttributesStoredFormTest, AWidthBelowItsMinimumIsReadAsItStands) {
    StoredLayout layout;
    layout.columns = {{.columnID = 1, .title = "a", .width = 5.0, .minWidth = 10.0}};
    ASSERT_EQ(Read(Bytes(layout)), kSuccess);
    EXPECT_EQ(Width(1, 0), 5.0);
}

// Priorities 2, 1 and 1 are stored. The two columns with priority 1 keep the order of their
// records, so the keys are 2, 3, then 1.
TEST_F(AttributesStoredFormTest, SortKeysOfEqualPriorityFollowTheRecords) {
    StoredLayout layout;
    layout.columns = {{.columnID = 1, .title = "a", .priority = 2},
                      {.columnID = 2, .title = "b", .priority = 1},
                      {.columnID = 3, .title = "c", .priority = 1, .ascending = 0}};
    ASSERT_EQ(Read(Bytes(layout)), kSuccess);
    std::vector<SCListBoxSortSpec> keys;
    mAttributes.GetSortSpecs(&keys);
    EXPECT_THAT(keys, ElementsAre(SCListBoxSortSpec{2, 1}, SCListBoxSortSpec{3, 0}, SCListBoxSortSpec{1, 1}));
}

// A legacy layout is read with its repairs and written back in the current form.
TEST_F(AttributesStoredFormTest, ALegacyLayoutIsRepairedAndWrittenInTheCurrentForm) {
    // The legacy form carries no changed flag, so the flag is set first to make the written form
    // store 1. The repairs renumber the stored positions 3 and 7 into the gap-free 1 and 2. They
    // also raise the hidden column's width of 5 to its minimum of 10, while the narrow column's
    // width of 5 stays because its minimum is 0.
    mAttributes.SetChanged(kTrue);
    StoredLayout legacy{.legacy = true, .storedColumnID = kInvalidColumnID};
    legacy.columns = {{.columnID = 2147483647,
                       .title = "Gr\xC3\xBC\xC3\x9F"
                                "e",
                       .position = 3},
                      {.columnID = 5, .title = "hidden", .position = 0, .width = 5.0, .minWidth = 10.0},
                      {.columnID = 6, .title = "narrow", .position = 7, .width = 5.0, .minWidth = 0.0}};
    ASSERT_EQ(Read(Bytes(legacy)), kSuccess);

    // The expected current form is the legacy layout with just those repairs and the changed flag.
    StoredLayout current = legacy;
    current.legacy = false;
    current.changed = 1;
    current.columns[0].position = 1;
    current.columns[1].width = 10.0;
    current.columns[2].position = 2;
    EXPECT_EQ(Stored(), Bytes(current));
    // A non-ASCII UTF-8 title survives the legacy read unchanged.
    EXPECT_EQ(mAttributes.GetColumnTitle(2147483647).GetUTF8String(), "Gr\xC3\xBC\xC3\x9F"
                                                                      "e");
}

// A legacy read leaves the changed flag as it was before the read, whether false or true.
TEST_F(AttributesStoredFormTest, ALegacyLayoutKeepsTheChangedFlagAsItWas) {
    ASSERT_EQ(Read(Bytes(StoredLayout{.legacy = true})), kSuccess);
    EXPECT_EQ(mAttributes.IsChanged(), kFalse);
    mAttributes.SetChanged(kTrue);
    ASSERT_EQ(Read(Bytes(StoredLayout{.legacy = true})), kSuccess);
    EXPECT_EQ(mAttributes.IsChanged(), kTrue);
}

// The 32-bit legacy ID 0xFFFFFFFF becomes kInvalidColumnID, while the largest positive 32-bit
// value stays as it is.
TEST_F(AttributesStoredFormTest, ALegacyStoredColumnIDIsSignExtended) {
    ASSERT_EQ(Read(Bytes(StoredLayout{.legacy = true, .storedColumnID = 0xFFFFFFFF})), kSuccess);
    EXPECT_EQ(Stored(), Bytes(StoredLayout{.storedColumnID = kInvalidColumnID}));
    ASSERT_EQ(Read(Bytes(StoredLayout{.legacy = true, .storedColumnID = 2147483647})), kSuccess);
    EXPECT_EQ(Stored(), Bytes(StoredLayout{.storedColumnID = 2147483647}));
}

// Alignments 0 and 8 are read as kAlignLeft, and priorities -1 and 6 are read as no key. Priority
// 5 is kept.
TEST_F(AttributesStoredFormTest, ValuesThatNoOperationMakesAreReadAsHarmlessOnes) {
    StoredLayout layout;
    layout.columns = {{.columnID = 1, .title = "a", .alignment = 0, .priority = -1},
                      {.columnID = 2, .title = "b", .alignment = 8, .priority = 6},
                      {.columnID = 3, .title = "c", .alignment = kAlignCenter, .priority = 5}};
    ASSERT_EQ(Read(Bytes(layout)), kSuccess);
    EXPECT_EQ(mAttributes.GetColumnAlignment(1), kAlignLeft);
    EXPECT_EQ(mAttributes.GetColumnAlignment(2), kAlignLeft);
    EXPECT_EQ(mAttributes.GetColumnAlignment(3), kAlignCenter);
    EXPECT_EQ(Priorities({1, 2, 3}), (std::vector<int16>{0, 0, 5}));
}

struct RefusedLayoutCase {
    const char* name;
    StoredLayout layout;
    ErrorCode error;
};

class RefusedLayoutTest : public AttributesStoredFormTest,
                          public testing::WithParamInterface<RefusedLayoutCase> {};

// The snapshot is the set-up's content. The read must answer the case's error, leave the written
// form unchanged and raise no alert, so damaged data is an error and not a bug alert.
TEST_P(RefusedLayoutTest, LeavesTheAttributesAsTheyWere) {
    const std::vector<uint8> before = Stored();
    EXPECT_EQ(Read(Bytes(GetParam().layout)), GetParam().error);
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(AlertTexts().empty());
}

// The title height differs from the set-up's, so a failed read that had taken over the header
// would show in the comparison. A given count replaces the number of records that would otherwise
// be stored.
StoredLayout WithColumns(std::vector<StoredColumn> iColumns, std::optional<int32> iCount = std::nullopt,
                         bool iLegacy = false) {
    StoredLayout layout{.legacy = iLegacy, .titleHeight = 30.0, .count = iCount};
    layout.columns = std::move(iColumns);
    return layout;
}

// A huge count reads the blocks there are and then fails at the data's end, without first making room for
// all it promises.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLayoutTest,
    testing::Values(
        RefusedLayoutCase{"HugeCount", WithColumns({{.columnID = 1, .title = "a"}}, 0x7FFFFFFF),
                          kEndOfStreamError},
        RefusedLayoutCase{"CountBeyondTheColumns", WithColumns({{.columnID = 1, .title = "a"}}, 2),
                          kEndOfStreamError},
        RefusedLayoutCase{"NegativeCount", WithColumns({}, -1), kDamagedStreamError},
        RefusedLayoutCase{"InvalidColumnID", WithColumns({{.columnID = kInvalidColumnID, .title = "a"}}),
                          kDamagedStreamError},
        RefusedLayoutCase{"LegacyInvalidColumnID",
                          WithColumns({{.columnID = 0xFFFFFFFF, .title = "a"}}, {}, true),
                          kDamagedStreamError},
        RefusedLayoutCase{"NegativeTitleLength", WithColumns({{.columnID = 1, .damagedTitleCount = -1}}),
                          kDamagedStreamError},
        RefusedLayoutCase{"LegacyNegativeTitleLength",
                          WithColumns({{.columnID = 1, .damagedTitleCount = -1}}, {}, true),
                          kDamagedStreamError},
        RefusedLayoutCase{"RepeatedColumnID",
                          WithColumns({{.columnID = 4, .title = "a"}, {.columnID = 4, .title = "b"}}),
                          kDamagedStreamError}),
    [](const testing::TestParamInfo<RefusedLayoutCase>& info) { return info.param.name; });

// Every place where the data may end or the stream may fail leaves the attributes as they were and the
// stream's error pending.
TEST_F(AttributesStoredFormTest, AReadThatFailsAnywhereChangesNothing) {
    // Every prefix shorter than the full data must fail with kEndOfStreamError and leave the
    // written form as it was.
    const std::vector<uint8> before = Stored();
    const std::vector<uint8> bytes = Bytes(EveryValueSet());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        ASSERT_EQ(
            Read(std::vector<uint8>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length))),
            kEndOfStreamError);
        ASSERT_EQ(Stored(), before);
    }

    // Lets one more transfer through on each pass until the read succeeds; the passes that fail
    // must leave 0x7001 pending and the attributes unchanged.
    int32 transfers = 0;
    for (;; ++transfers) {
        SCOPED_TRACE(transfers);
        host::MemoryStream inner(bytes);
        host::FailingStream failing(inner, transfers, 0x7001);
        mAttributes.ReadWrite(&failing, kAttributesImplementation);
        const ErrorCode error = TakePendingError();
        if (error == kSuccess)
            break;
        ASSERT_EQ(error, 0x7001);
        ASSERT_EQ(Stored(), before);
    }
    // The header's 20 transfers, 17 in each block besides its title's units, the titles' 19 units and the
    // changed flag.
    EXPECT_EQ(transfers, 20 + 3 * 17 + 19 + 1);
    EXPECT_TRUE(AlertTexts().empty());
}

// The stream fails at transfer 10, and ReadWrite leaves the stream's error pending for the caller.
TEST_F(AttributesStoredFormTest, AWriteThatFailsLeavesTheStreamsError) {
    host::MemoryStream inner;
    host::FailingStream failing(inner, 10, 0x7002);
    mAttributes.ReadWrite(&failing, kAttributesImplementation);
    EXPECT_EQ(TakePendingError(), 0x7002);
}

// The stored data of the notes panel's list box in the plug-in's own resources, for one implementation.
std::vector<host::StoredData> NotesListData(ImplementationID iImplementation) {
    // Returns the stored data for the implementation from the first widget 0x81C43 found in any
    // panel, or nothing if no such widget exists.
    const host::ResourceSet resources = host::ResourceSet::FromFile(QLRY_RESOURCES_PATH);
    for (const host::WidgetResource& panel : resources.panels) {
        for (const host::WidgetResource& widget : panel.widgets) {
            if (widget.id != WidgetID{0x81C43})
                continue;
            std::vector<host::StoredData> attributes;
            for (const host::StoredData& data : widget.data)
                if (data.implementation == iImplementation)
                    attributes.push_back(data);
            return attributes;
        }
    }
    return {};
}

TEST_F(AttributesStoredFormTest, TheNotesListLayoutReadsFromAPanelLayout) {
    // A minimal boss class whose attributes interface uses the same implementation ID as the
    // fixture, so the panel's list box reads the copied data through that implementation.
    ThePlugIn.RegisterImplementations(PluginID{0x81C20});
    host::ResourceSet resources = host::ResourceSet::FromJson(R"({"pluginID": "0x81C20",
            "bossClasses": [{"id": "0x9720", "interfaces": [{"iid": "0x601", "impl": "0x140"},
                                                            {"iid": "0x81C22", "impl": "0x81C52"}]}],
            "panels": [{"widgetID": "0x81C21", "class": "0x140", "widgets": [
                {"widgetID": "0x81C43", "class": "0x9720"}]}]})");
    resources.panels.at(0).widgets.at(0).data = NotesListData(kAttributesImplementation);
    // Guards against the lookup finding nothing, which would otherwise leave the list box with
    // default attributes.
    ASSERT_FALSE(resources.panels.at(0).widgets.at(0).data.empty());
    TheHost().LoadResources(resources);
    // Finds the panel first, then the list box widget inside it.
    IControlView* listBoxP = InterfacePtr<IPanelControlData>(TheHost().UI().Panels().Find(WidgetID{0x81C21}))
                                 ->FindWidget(WidgetID{0x81C43}, 1);
    ASSERT_NE(listBoxP, nullptr);
    InterfacePtr<ISCListBoxAttributes> attributes(listBoxP);
    ASSERT_TRUE(attributes);

    std::vector<uint64> columnIDs;
    attributes->GetVisibleColumnIDs(&columnIDs);
    EXPECT_THAT(columnIDs, ElementsAre(0u, 1u, 2u, 4u));
    EXPECT_EQ(attributes->GetColumnTitle(4).GetUTF8String(), "0x81C20diColumnTitle_Modified");
    std::vector<SCListBoxSortSpec> keys;
    attributes->GetSortSpecs(&keys);
    EXPECT_THAT(keys, ElementsAre(SCListBoxSortSpec{4, 0}));
    PMReal value = 0.0;
    EXPECT_EQ(attributes->GetTitleHeight(value, 0), 18.0);
    EXPECT_EQ(attributes->GetRowHeight(value, 0), 18.0);
    // With the article column that the panel adds (150.0) and the lines between the five columns, the
    // columns fill the list box's rows view, 544.0 less the 15.0 of its scroll bar, without stretching.
    EXPECT_EQ(attributes->GetTotalWidth(value), 529.0 - 150.0 - 1.0);
    EXPECT_EQ(attributes->HasScrollBar(), kTrue);
    EXPECT_EQ(attributes->IsLastColumnStretched(), kFalse);
    EXPECT_EQ(attributes->IsMultipleSelection(), kFalse);
    EXPECT_EQ(attributes->GetMaxSelectionCount(), 1);
    EXPECT_EQ(attributes->GetTitleStyle(), kTitleButtonStyle) << "the sort marks are the title buttons";
}

} // namespace
