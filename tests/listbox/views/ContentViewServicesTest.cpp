/*
 * Tests how the rows view makes its title strip and scroll bars under several layouts, and the
 * services it offers afterwards. The services covered are visibility that follows the rows, key
 * focus, scroll clamping, invalidation of rows and cells, cell frames, scroll bar lookup,
 * re-attaching, stored settings and stretching the last column on resize. ContentViewCreationTest
 * is parameterized: each case sets the fake layout before Build reads it. ContentViewServicesTest
 * builds once, shows 100 rows and empties the window's update region. After that, each Updated()
 * check sees only what the call under test invalidated.
 */
#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "runtime/stream/FailingStream.h"
#include "runtime/stream/MemoryStream.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/Window.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/IPanorama.h"
#include "tests/listbox/views/ContentViewFixture.h"

using testing::ElementsAre;

namespace {

// Formats a rectangle as "left top right bottom", the same as the content's records.
std::string Edges(const PMRect& iRect) {
    return RecordingContent::Edges(iRect);
}

// One layout to build and the frames it must produce.
struct CreationCase {
    const char* what;
    uint32 indent;
    uint16 hasScrollBar;
    // Title strip, then the bars made, each "frame / resource ID / binding"; then the rows view's frame.
    std::vector<std::string> siblings;
    std::string rows;
};

class ContentViewCreationTest : public ContentViewFixture,
                                public testing::WithParamInterface<CreationCase> {};

// The layout must be set before Build, which reads it as it stands then.
TEST_P(ContentViewCreationTest, TheFirstBuildMakesTheTitleStripAndTheScrollBarsBesideTheRows) {
    TheFakeListBoxLayout().horizontalScrollBarIndent = GetParam().indent;
    TheFakeListBoxLayout().hasScrollBar = GetParam().hasScrollBar;
    Build();
    std::vector<std::string> siblings;
    // Each sibling becomes "l t r b / resource ID / binding", matching CreationCase::siblings.
    for (IControlView* sibling : Siblings())
        siblings.push_back(Edges(sibling->GetFrame()) + " / " + std::to_string(sibling->GetRsrcID()) + " / " +
                           std::to_string(sibling->GetFrameBinding()));
    EXPECT_EQ(siblings, GetParam().siblings);
    EXPECT_EQ(Edges(View()->GetFrame()), GetParam().rows);
    UID titleStrip = kInvalidUID;
    Services()->GetTitleStripUID(&titleStrip);
    // The title strip's UID reported by the services is the first sibling's.
    EXPECT_EQ(titleStrip, GetUID(Siblings().front()));
    // The title strip's panorama and the rows' are linked both ways.
    InterfacePtr<IPanorama> rows(View());
    InterfacePtr<IPanorama> strip(Siblings().front());
    // Each panorama's link points at the other's.
    EXPECT_EQ(ListBoxPanoramaOf(rows.get())->GetLinkedPanorama(), ListBoxPanoramaOf(strip.get()));
    EXPECT_EQ(ListBoxPanoramaOf(strip.get())->GetLinkedPanorama(), ListBoxPanoramaOf(rows.get()));
}

// The strip takes 20 to 38 above the rows in each layout. Each bar takes 15 from the rows, e.g.
// with both bars the rows shrink from 10 38 210 220 to 10 38 195 205.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ContentViewCreationTest,
    testing::Values(CreationCase{"title strip alone", 0, 0, {"10 20 210 38 / 0 / 7"}, "10 38 210 220"},
                    CreationCase{
                        "both bars",
                        1,
                        1,
                        {"10 20 210 38 / 0 / 7", "9 205 196 220 / 110 / 13", "195 38 210 205 / 109 / 14"},
                        "10 38 195 205"},
                    CreationCase{"indented horizontal bar",
                                 20,
                                 0,
                                 {"10 20 210 38 / 0 / 7", "29 205 211 220 / 110 / 13"},
                                 "10 38 210 205"}));

class ContentViewServicesTest : public ContentViewFixture {
protected:
    // Any update left by building or showing rows is dropped here.
    void SetUp() override {
        ContentViewFixture::SetUp();
        Build();
        Controller().ShowRows(&mContent, 100);
        ForgetUpdates();
    }

    // The panel's window, found by the panel's widget ID.
    host::Window& Window() { return *TheHost().Desktop().Windows().Find(kPanel); }
    // Paints nothing: the window has no port. Empties the update region.
    void ForgetUpdates() { Window().Paint(); }
    // The update region's bounding box in window coordinates, as "l t r b".
    std::string Updated() {
        const RECT box = Window().UpdateRegion().Bounds();
        return std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.right) +
               " " + std::to_string(box.bottom);
    }
    // Updates from the scroll are dropped, so later checks see only the service call's own.
    void ScrollTo(PMReal iY) {
        InterfacePtr<IPanorama> panorama(View());
        ScrollPanoramaTo(panorama.get(), PMPoint(0.0, iY), 1, nullptr);
        ForgetUpdates();
    }
    PMPoint Offset() {
        InterfacePtr<IPanorama> panorama(View());
        return GetPanoramaScrollOffset(panorama.get());
    }
    // Writes to a fresh stream; the bytes are the same format that ReadWrite reads back.
    std::vector<uint8> StoredSettings() {
        host::MemoryStream stream;
        ContentView().ReadWrite(&stream, ImplementationID{0x81C53});
        return stream.Bytes();
    }
};

TEST_F(ContentViewServicesTest, ShowingOrHidingTheRowsDoesTheSameToTheStripAndBothBars) {
    // Shown, hidden, and shown again, each sibling follows the rows every time.
    for (bool16 shown : {kFalse, kTrue}) {
        ContentView().Show(shown);
        EXPECT_EQ(View()->IsVisible(), shown);
        for (IControlView* sibling : Siblings())
            EXPECT_EQ(sibling->IsVisible(), shown) << sibling->GetRsrcID() << " shown " << shown;
    }
    // Hide() reaches the siblings too.
    ContentView().Hide();
    for (IControlView* sibling : Siblings())
        EXPECT_EQ(sibling->IsVisible(), kFalse);
}

// HasKeyFocus follows whether the view's own event handler holds the application's key focus.
TEST_F(ContentViewServicesTest, TheRowsHaveTheKeyFocusWhileTheirEventHandlerHoldsIt) {
    const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    const InterfacePtr<IKeyFocus> keyFocus(application.get());
    ASSERT_TRUE(keyFocus);
    EXPECT_EQ(Services()->HasKeyFocus(), kFalse);
    ASSERT_EQ(keyFocus->HandKeyFocusTo(InterfacePtr<IEventHandler>(View()).get(), kTrue), kTrue);
    EXPECT_EQ(Services()->HasKeyFocus(), kTrue);
    keyFocus->GiveUpKeyFocus(kTrue);
    EXPECT_EQ(Services()->HasKeyFocus(), kFalse);
}

TEST_F(ContentViewServicesTest, AViewScrolledPastTheEndIsPulledBackToIt) {
    // 100 rows 19.0 apart are 1900.0 high; the rows view shows 167.0 of them.
    ScrollTo(1800.0);
    // The largest offset is 1900 - 167 = 1733, so 1800 is pulled back to it.
    Services()->UpdateScrollBars();
    EXPECT_EQ(Offset(), PMPoint(0.0, 1900.0 - 167.0));
    // Within the range the offset stays.
    ScrollTo(500.0);
    Services()->UpdateScrollBars();
    EXPECT_EQ(Offset(), PMPoint(0.0, 500.0));
}

TEST_F(ContentViewServicesTest, InvalidatingBelowARowCoversTheVisibleRowsUnderIt) {
    // The rows view's content (0, 0) is window (10, 38) unscrolled; its box is 10 38 195 205.
    Services()->InvalidateBelowRow(5);
    EXPECT_EQ(Updated(), "10 152 195 205");
    ForgetUpdates();
    // A row above the visible top leaves everything shown to repaint.
    ScrollTo(100.0);
    // Row 2 ends at content 57, above the scrolled top at 100, so the whole view is invalidated.
    Services()->InvalidateBelowRow(2);
    EXPECT_EQ(Updated(), "10 38 195 205");
    ForgetUpdates();
    // A row beyond the end stands for the last row, below the visible bottom here.
    Services()->InvalidateBelowRow(500);
    EXPECT_TRUE(Window().UpdateRegion().IsEmpty());
}

TEST_F(ContentViewServicesTest, ACellAreaIsTheCellInsetThenGrownByOneBelow) {
    // Adding the window offset (10, 38) to 43 22 99 36 gives 53 60 109 74.
    Services()->InvalidateCellArea(1, 2, 0, 2.0, 3.0);
    // Column 2 is 41 to 101 of row 1 (19 to 38), inset by (2, 3), one more below: 43 22 99 36 in content.
    EXPECT_EQ(Updated(), "53 60 109 74");
    ForgetUpdates();
    // The whole row 1 spans content 19 to 38, window 57 to 76, grown by one to 77, across the
    // view's 10 to 195.
    Services()->InvalidateCellArea(1, kWholeRowColumnID, 0, 0.0, 0.0);
    EXPECT_EQ(Updated(), "10 57 195 77");
    ForgetUpdates();
    // Column 7 is not shown, so nothing is invalidated.
    Services()->InvalidateCellArea(1, 7, 0, 0.0, 0.0);
    EXPECT_TRUE(Window().UpdateRegion().IsEmpty());
}

TEST_F(ContentViewServicesTest, ACellFrameIsTheColumnOfTheRow) {
    PMRect frame;
    InterfacePtr<ISCListBoxAttributes> attributes(View());
    Services()->GetCellFrame(attributes.get(), 1, 2, &frame);
    // The bottom is 37, one short of the next row's top at 38.
    EXPECT_EQ(Edges(frame), "41 19 101 37");
    // A column that is not visible: the last visible column's extent.
    Services()->GetCellFrame(attributes.get(), 1, 7, &frame);
    EXPECT_EQ(Edges(frame), "41 19 101 37");
}

TEST_F(ContentViewServicesTest, TheVerticalBarIsTheScrollBarView) {
    // The vertical bar is the last sibling, made after the horizontal one.
    InterfacePtr<IControlView> bar(Services()->GetScrollBarView());
    EXPECT_EQ(bar.get(), Siblings().back());
    UID uid = kInvalidUID;
    // GetScrollBarUID returns a pointer to the UID it filled in.
    EXPECT_EQ(*Services()->GetScrollBarUID(&uid), GetUID(Siblings().back()));
}

TEST_F(ContentViewServicesTest, AttachingAgainReplacesTheScrollBarLink) {
    const int live = host::ObjectModel::LiveBossCount();
    // Attaching again leaves the live object count as it was, so the link is replaced, not added.
    ContentView().DoAutoAttach();
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), live);
    ContentView().DoAutoDetach();
    // Detaching releases exactly one object.
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), live - 1);
}

TEST_F(ContentViewServicesTest, TheStoredSettingsGoThereAndBack) {
    Services()->SetStripeParity(0);
    Services()->SetStripeColor1(PMRGBColor{0.5, 0.25, 0.0});
    // The stored bytes start with an int32 version and then three references, the siblings in the
    // order made.
    const std::vector<uint8> stored = StoredSettings();

    host::MemoryStream reader(stored);
    int32 version = 0;
    UID uids[3] = {};
    reader.XferInt32(version);
    for (UID& uid : uids)
        reader.XferReference(uid);
    EXPECT_EQ(version, 2);
    EXPECT_EQ(uids[0], GetUID(Siblings()[0]));
    EXPECT_EQ(uids[1], GetUID(Siblings()[1]));
    EXPECT_EQ(uids[2], GetUID(Siblings()[2]));
    // Parity, two colours of three reals, the custom flag.
    EXPECT_EQ(reader.Unread(), 4u + 6 * 8 + 2);

    // Version 1 held one more value after the UIDs, which is read and dropped.
    host::MemoryStream older;
    int32 one = 1;
    int32 dropped = 77;
    older.XferInt32(one);
    for (UID& uid : uids)
        older.XferReference(uid);
    older.XferInt32(dropped);
    std::vector<uint8> bytes = older.Bytes();
    // Offset 16 skips version 2's header, the version and three references, so the old-format
    // bytes get version 2's settings tail.
    bytes.insert(bytes.end(), stored.begin() + 16, stored.end());
    // Parity is changed first, so matching below proves the read set it back to 0.
    Services()->SetStripeParity(1);
    host::MemoryStream olderReader(bytes);
    ContentView().ReadWrite(&olderReader, ImplementationID{0x81C53});
    // Every byte is consumed, including the dropped value 77.
    EXPECT_EQ(olderReader.Unread(), 0u);
    EXPECT_EQ(StoredSettings(), stored);
}

TEST_F(ContentViewServicesTest, AStreamThatFailsMidwayChangesNothing) {
    const std::vector<uint8> before = StoredSettings();
    host::MemoryStream zeros(std::vector<uint8>(70, 0));
    // Wraps 70 zero bytes in a stream that fails with kEndOfStreamError, with 6 passed as its
    // failure point.
    host::FailingStream failing(zeros, 6, kEndOfStreamError);
    ContentView().ReadWrite(&failing, ImplementationID{0x81C53});
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kEndOfStreamError);
    // Resets the global error so it does not carry into StoredSettings or later tests.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(StoredSettings(), before);
}

TEST_F(ContentViewServicesTest, AFailedReadChangesNothingWhileTheSessionShutsDown) {
    // The host's error is not looked at then: the stream itself tells that the read failed.
    const std::vector<uint8> before = StoredSettings();
    // The session state is set to 3 only for the read and set back to 2 before the settings are
    // written for comparison.
    TheHost().SetSessionState(3);
    host::MemoryStream zeros(std::vector<uint8>(70, 0));
    host::FailingStream failing(zeros, 6, kEndOfStreamError);
    ContentView().ReadWrite(&failing, ImplementationID{0x81C53});
    TheHost().SetSessionState(2);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(StoredSettings(), before);
}

TEST_F(ContentViewServicesTest, AStretchedLastColumnMakesTheColumnsAsWideAsTheView) {
    TheFakeListBoxLayout().stretchLastColumn = 1;
    // Columns 40.0 and 60.0 with their gaps are 102.0 wide; columns 16.0 narrower than the view stay.
    struct Case {
        PMReal width;
        PMReal lastColumn;
    };
    // Each case starts from the width the previous one left. At 150 the last column grows by 150 -
    // 102 = 48 to 108. At 124 the total is 40 + 108 + 2 = 150, so it shrinks to 124 - 42 = 82. At
    // 140 the slack is 16, so it stays at 82.
    for (const Case& each : {Case{150.0, 108.0}, Case{124.0, 82.0}, Case{140.0, 82.0}, Case{50.0, 10.0}}) {
        ContentView().Resize(PMPoint(each.width, 167.0), kFalse);
        EXPECT_EQ(TheFakeListBoxLayout().columns.back().second, each.lastColumn) << each.width;
    }
}

TEST_F(ContentViewServicesTest, AStretchedLastColumnFillsTheViewInEitherEnlargedMode) {
    // Widths 100.0 and 50.0 show as 141.0 and 70.5: with their gaps 213.5 wide.
    for (const bool rows : {true, false}) {
        // Reset on every pass, since Resize rewrote the columns on the previous one.
        TheFakeListBoxLayout().stretchLastColumn = 1;
        TheFakeListBoxLayout().enlargedRows = rows ? 1 : 0;
        TheFakeListBoxLayout().enlargedTitles = rows ? 0 : 1;
        TheFakeListBoxLayout().columns = {{1, 100.0}, {2, 50.0}};
        ContentView().Resize(PMPoint(284.0, 167.0), kFalse);
        // The 284 view leaves 284 - 213.5 = 70.5 extra, so the last column shows 141. Stored back
        // in unenlarged units, that is 141 / 1.41 = 100.
        EXPECT_NEAR(TheFakeListBoxLayout().columns.back().second, 100.0, 1e-9) << (rows ? "rows" : "titles");
    }
}

} // namespace
