/*
 * Tests the list-box controller's handling of title buttons and title geometry inside a client
 * panel built from a JSON resource set. Build lays out a panel holding the list box, an extra icon
 * button and the title buttons, and stores a column layout made by StoredTitleLayout. The panel's
 * own observer is a ClientObserver, which passes each change it hears to HandleTitleButtonMessage
 * and records the answer. Tests attach that observer through the controller, send icon-button
 * changes with Send, and read back sort keys, button visibility, frames, the update region and bug
 * alerts. TearDown detaches the observer from every button before the host fixture tears down.
 */
#include "framework/frame/PPlugIn.h"
#include "framework/widgets/CellAlignment.h"
#include "framework/widgets/WidgetHelpers.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/views/ListBoxTitleButtons.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "runtime/base/HexID.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/Window.h"
#include "runtime/windows/WindowList.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/observer/CObserver.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/IPanelControlData.h"
#include "tests/framework/frame/GuardedHostFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Build's resource set repeats these widget IDs as hex strings, so a change here must be made
// there too.
constexpr WidgetID kPanel{0x9D10};
constexpr WidgetID kListBox{0x9D11};
// An icon button of the panel that is no title button.
constexpr WidgetID kOtherButton{0x9D12};

// The client's panel observer as the notes panel has one: it offers every change it hears to the list box
// and keeps the answers.
class ClientObserver : public CObserver {
public:
    using CObserver::CObserver;

    // Static so the test body can read the answers of the observer instance the host creates.
    // SetUp clears it because it outlives each test.
    static inline std::vector<bool> sAnswers;

    // The sender arrives as iChangedByP, and Send passes the button itself. The list box is looked
    // up in the observer's own panel, so the observer must belong to a panel that holds kListBox.
    void Update(ChangeID iChange, ISubject*, ProtocolID, IPMUnknown* iChangedByP) override {
        const InterfacePtr<IControlView> sender(iChangedByP, IControlView::kDefaultIID);
        IControlView* listBox = InterfacePtr<IPanelControlData>(this)->FindWidget(kListBox, 1);
        sAnswers.push_back(
            InterfacePtr<ISCListBoxController>(listBox)->HandleTitleButtonMessage(iChange, sender.get()));
    }
};

// A column as the list box stores it: its place (0 hidden) and its sort key (priority 0 none).
struct TitleColumn {
    uint64 id;
    std::string title;
    int32 position;
    int16 priority;
    bool ascending;
};

// The stored layout, as a layout's "data": titles 20.0 high, rows 18.0, both scroll bars, columns 100.0
// wide at least 20.0, not stretched.
std::string StoredTitleLayout(uint32 iTitleStyle, const std::vector<TitleColumn>& iColumns) {
    // Turns a bool into one typed JSON value, such as {"flag": true}.
    const auto flag = [](bool iValue) { return std::string(R"({"flag": )") + (iValue ? "true}" : "false}"); };
    // The fixed header ends with the title style and then the column count, so a layout of four
    // columns writes {"i32": 4} just before the first column.
    std::string values = R"([{"flag": false}, {"real": 20.0}, {"flag": false}, {"real": 0.0}, {"real": 18.0},
        {"flag": false}, {"i32": 1}, {"flag": true}, {"flag": false}, {"flag": false}, {"i32": -4},
        {"flag": false}, {"flag": true}, {"flag": false}, {"i32": -1}, {"i32": -1}, {"real": 0.0},
        {"real": 0.0}, {"i32": )" +
                         std::to_string(iTitleStyle) + R"(}, {"i32": )" + std::to_string(iColumns.size()) +
                         "}";
    // Each column appends one fixed-length run of typed values: a leading 0, then its id, title
    // and position, then the fixed widths and flags, and last its priority as an i16 followed by
    // its ascending flag.
    for (const TitleColumn& column : iColumns)
        values +=
            R"(, {"i32": 0}, {"i32": )" + std::to_string(column.id) + R"(}, {"string": ")" + column.title +
            R"("}, {"i32": )" + std::to_string(column.position) +
            R"(}, {"real": 100.0}, {"real": 20.0}, {"flag": true}, {"i32": 0}, {"i32": 0}, {"real": 0.0},
                  {"real": 0.0}, {"real": 0.0}, {"real": 0.0}, {"flag": true}, {"i16": 5}, {"i16": )" +
            std::to_string(column.priority) + "}, " + flag(column.ascending);
    // A trailing false flag closes the array after the last column.
    return values + R"(, {"flag": false}])";
}

// A client's panel with the observer above, the kit's list box (attributes, controller, rows view, title
// strip, panorama, utilities) and the ten title buttons as icon buttons of the panel; everything runs inside
// a guard and bug alerts show their codes. Columns: 5 "Author" (no key), 6 "Created" (first key, ascending),
// 7 "Modified" (second key, descending) and the hidden 8 "Note" (no key, descending).
class ControllerTitleButtonsTest : public GuardedHostFixture {
protected:
    // Tag under which BugText formats the controller's bug alerts, matched in the tests that use a
    // controller without attributes.
    static constexpr FileTag kControllerTag = MakeFileTag("*LCT");
    // Boss 0x9D02 of Build's resource set carries a single interface, the one CreateObject asks
    // for as the controller. A controller made from it therefore has no attributes.
    static constexpr ClassID kControllerOnlyBoss{0x9D02};

    void SetUp() override {
        GuardedHostFixture::SetUp();
        // The answers are static, so those of a previous test are dropped first.
        ClientObserver::sAnswers.clear();
        // Registers the kit's implementations under the plug-in ID that Build's resource set
        // names.
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        // Implementation 0x9D01 is listed in panel boss 0x9D00, so the panel's observer, as
        // returned by Observer(), is a ClientObserver.
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<ClientObserver, IObserver>(ImplementationID{0x9D01}));
    }

    // iMissing: a title button the panel lacks.
    void Build(uint32 iTitleStyle = kTitleButtonStyle, WidgetID iMissing = WidgetID{}) {
        std::string buttons;
        // Every title button except iMissing becomes an icon button of class 0x143 in the panel,
        // listed after kOtherButton.
        for (const WidgetID button : kTitleButtonWidgetIDs)
            if (button != iMissing)
                buttons += R"(, {"widgetID": ")" + host::HexID(button) + R"(", "class": "0x143"})";
        const std::vector<TitleColumn> columns{{5, "Author", 1, 0, true},
                                               {6, "Created", 2, 1, true},
                                               {7, "Modified", 3, 2, false},
                                               {8, "Note", 0, 0, false}};
        // The list box uses boss 0x81C52, and its data, keyed by that same class ID, is the stored
        // layout built from the columns above.
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "bossClasses": [
                {"id": "0x9D00", "interfaces": [{"iid": "0x601", "impl": "0x140"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x607", "impl": "0x141"}, {"iid": "0x11A", "impl": "0x9D01"}]},
                {"id": "0x81C52", "interfaces": [{"iid": "0x601", "impl": "0x81C53"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x81C22", "impl": "0x81C52"},
                    {"iid": "0x81C23", "impl": "0x81C54"}, {"iid": "0x612", "impl": "0x81C5A"},
                    {"iid": "0x81C29", "impl": "0x81C56"}]},
                {"id": "0x81C53", "interfaces": [{"iid": "0x601", "impl": "0x81C59"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x612", "impl": "0x81C5A"}]},
                {"id": "0x9D02", "interfaces": [{"iid": "0x81C23", "impl": "0x81C54"}]}
            ],
            "panels": [{"widgetID": "0x9D10", "class": "0x9D00", "frame": [0, 0, 300, 300], "widgets": [
                {"widgetID": "0x9D11", "class": "0x81C52", "frame": [10, 10, 260, 210], "data": {"0x81C52": )" +
                                                            StoredTitleLayout(iTitleStyle, columns) + R"(}},
                {"widgetID": "0x9D12", "class": "0x143"})" + buttons +
                                                            R"(]}]})"));
        TheHost().UI().Panels().Show(kPanel);
        // The controller and attributes are taken from the list box after its panel is shown. The
        // assert stops the test here if either is missing.
        mController = InterfacePtr<ISCListBoxController>(Widget(kListBox));
        mAttributes = InterfacePtr<ISCListBoxAttributes>(Widget(kListBox));
        ASSERT_TRUE(mController && mAttributes);
    }

    void TearDown() override {
        // The observer hears nothing once its panel is gone.
        if (mController) {
            mController->DetachTitleButtonObserver(Observer().get());
            // Detaching runs only after a successful Build. It also covers kOtherButton, which
            // some tests attach to directly.
            InterfacePtr<ISubject>(Widget(kOtherButton))
                ->DetachObserver(Observer().get(), kIconButtonProtocol, IObserver::kDefaultIID);
        }
        // Both pointers are released before the host fixture tears down.
        mController.reset();
        mAttributes.reset();
        GuardedHostFixture::TearDown();
    }

    // Looks up a widget of the client panel by ID. It can yield null for a button Build left out,
    // which AttachedButtons allows for.
    IControlView* Widget(WidgetID iWidgetID) {
        return InterfacePtr<IPanelControlData>(TheHost().UI().Panels().Find(kPanel))
            ->FindWidget(iWidgetID, 9);
    }
    InterfacePtr<IObserver> Observer() {
        return InterfacePtr<IObserver>(TheHost().UI().Panels().Find(kPanel));
    }
    // The title buttons that the client's observer hears.
    std::vector<WidgetID> AttachedButtons() {
        const InterfacePtr<IObserver> observer = Observer();
        std::vector<WidgetID> attached;
        // Keeps kTitleButtonWidgetIDs' order and skips buttons missing from the panel, so results
        // compare directly with lists such as kAllButtons.
        for (const WidgetID button : kTitleButtonWidgetIDs)
            if (IControlView* view = Widget(button);
                view && InterfacePtr<ISubject>(view)->IsAttached(observer.get(), kIconButtonProtocol,
                                                                 IObserver::kDefaultIID))
                attached.push_back(button);
        return attached;
    }
    // The button tells its observers that it was clicked (or sends another change), as an icon button does.
    void Send(WidgetID iButton, ChangeID iChange = kIconButtonClickedMessage) {
        // The button passes itself as the changed-by object, which ClientObserver reads as the
        // sender.
        IControlView* button = Widget(iButton);
        InterfacePtr<ISubject>(button)->Change(iChange, kIconButtonProtocol, button, nullptr);
    }
    std::vector<SCListBoxSortSpec> SortKeys() {
        std::vector<SCListBoxSortSpec> keys;
        mAttributes->GetSortSpecs(&keys);
        return keys;
    }
    // The panel's widget of the resource ID (the rows view's scroll bars: 109 vertical, 110 horizontal).
    IControlView* WidgetOfResource(RsrcID iResourceID) {
        const InterfacePtr<IPanelControlData> panel(TheHost().UI().Panels().Find(kPanel));
        // Returns the first panel widget with that resource ID, or null when none matches.
        for (int32 i = 0; i < panel->Length(); ++i)
            if (panel->GetWidget(i)->GetRsrcID() == iResourceID)
                return panel->GetWidget(i);
        return nullptr;
    }
    IControlView* TitleStrip() {
        UID uid = kInvalidUID;
        // The title strip is found by comparing the UID reported by the content-view services with
        // each panel widget's UID. It returns null if none matches.
        ListBoxContentViewOf(Widget(kListBox))->GetTitleStripUID(&uid);
        const InterfacePtr<IPanelControlData> panel(TheHost().UI().Panels().Find(kPanel));
        for (int32 i = 0; i < panel->Length(); ++i)
            if (GetUID(panel->GetWidget(i)) == uid)
                return panel->GetWidget(i);
        return nullptr;
    }

    InterfacePtr<ISCListBoxController> mController;
    InterfacePtr<ISCListBoxAttributes> mAttributes;
};

// The title buttons in kTitleButtonWidgetIDs' order, which is the form AttachedButtons returns.
const std::vector<WidgetID> kAllButtons(kTitleButtonWidgetIDs.begin(), kTitleButtonWidgetIDs.end());

TEST_F(ControllerTitleButtonsTest, TheClientsObserverHearsTheTenButtonsWhileAttached) {
    Build();
    mController->AttachTitleButtonObserver(Observer().get());
    // After attaching twice, one detach leaves no button attached, so a repeated attach needs no
    // second detach.
    mController->AttachTitleButtonObserver(Observer().get());
    EXPECT_EQ(AttachedButtons(), kAllButtons);
    mController->DetachTitleButtonObserver(Observer().get());
    EXPECT_TRUE(AttachedButtons().empty());
    // A second detach with nothing attached raises no alert, as the final check shows.
    mController->DetachTitleButtonObserver(Observer().get());
    // No observer, nothing to do.
    mController->AttachTitleButtonObserver(nullptr);
    mController->DetachTitleButtonObserver(nullptr);
    EXPECT_TRUE(AttachedButtons().empty());
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(ControllerTitleButtonsTest, WithoutTitleButtonsInTheTitleStyleNothingIsAttached) {
    // Title style 2 yields no title buttons to attach to, unlike kTitleButtonStyle.
    Build(/*iTitleStyle=*/2);
    mController->AttachTitleButtonObserver(Observer().get());
    EXPECT_TRUE(AttachedButtons().empty());
    mController->DetachTitleButtonObserver(Observer().get());
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(ControllerTitleButtonsTest, AMissingButtonStopsTheAttachingThereButNotTheDetaching) {
    Build(kTitleButtonStyle, WidgetID{0x81C5B});
    // With 0x81C5B left out, attaching stops at it with one widget-helper bug alert. By then only
    // the three buttons before it, 0x81C58 to 0x81C5A, are attached.
    mController->AttachTitleButtonObserver(Observer().get());
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{BugText(kWidgetHelperTag, 53)}));
    EXPECT_EQ(AttachedButtons(),
              (std::vector<WidgetID>{WidgetID{0x81C58}, WidgetID{0x81C59}, WidgetID{0x81C5A}}));
    // The recorder and the global error code are reset so the detach step is judged only on its
    // own alerts.
    host::AlertRecorder::Clear();
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);

    // Detaching goes past the missing button and clears the three attached ones without an alert.
    mController->DetachTitleButtonObserver(Observer().get());
    EXPECT_TRUE(AttachedButtons().empty());
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(ControllerTitleButtonsTest, AClickFlipsTheDirectionOfTheKeyItsButtonStandsFor) {
    Build();
    mController->AttachTitleButtonObserver(Observer().get());
    // The client's observer also hears kOtherButton, so a change from a button that is no title
    // button reaches HandleTitleButtonMessage too.
    InterfacePtr<ISubject>(Widget(kOtherButton))
        ->AttachObserver(Observer().get(), kIconButtonProtocol, IObserver::kDefaultIID);
    struct Case {
        std::string name;
        WidgetID button;
        ChangeID change;
        std::vector<SCListBoxSortSpec> keys;
    };
    // Column 6 is the first key and 7 the second. 0x81C5E flips 7 from descending to ascending,
    // and 0x81C58 flips 6 to descending. A mark of no key, a change other than a click, and the
    // other button all leave the keys as they were set.
    const Case cases[] = {
        {"the second key's descending mark", WidgetID{0x81C5E}, kIconButtonClickedMessage, {{6, 1}, {7, 1}}},
        {"the first key's ascending mark", WidgetID{0x81C58}, kIconButtonClickedMessage, {{6, 0}, {7, 0}}},
        {"a mark of no key", WidgetID{0x81C5C}, kIconButtonClickedMessage, {{6, 1}, {7, 0}}},
        {"a press, not a click", WidgetID{0x81C5E}, ChangeID{1896}, {{6, 1}, {7, 0}}},
        {"another icon button of the panel", kOtherButton, kIconButtonClickedMessage, {{6, 1}, {7, 0}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts from column 6 ascending and 7 descending, so every flip is measured
        // from the same keys.
        mAttributes->SetColumnSortAscending(6, 1);
        mAttributes->SetColumnSortAscending(7, 0);
        ClientObserver::sAnswers.clear();
        // Each Send reaches the client's observer exactly once, so sAnswers holds one answer per
        // case.
        Send(each.button, each.change);
        // The client always goes on with its own handling.
        EXPECT_EQ(ClientObserver::sAnswers, std::vector<bool>{false});
        EXPECT_EQ(SortKeys(), each.keys);
        // The hidden column without a key and descending stays so.
        EXPECT_EQ(mAttributes->IsColumnSortAscending(8), 0);
    }
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(ControllerTitleButtonsTest, AShiftClickDropsTheKeyAndHidesItsMark) {
    Build();
    mController->AttachTitleButtonObserver(Observer().get());
    TheHost().Desktop().SetShiftKeyPressed(true);
    struct Case {
        std::string name;
        WidgetID button;
        std::vector<SCListBoxSortSpec> keys;
        bool hidden;
    };
    // The keys start as 6 ascending then 7 descending, and dropping 6 leaves 7 descending alone. A
    // mark of no key is still hidden even though no key changes, while kOtherButton stays visible.
    const Case cases[] = {
        {"the first key: the second moves up", WidgetID{0x81C58}, {{7, 0}}, true},
        {"a mark of no key", WidgetID{0x81C5D}, {{6, 1}, {7, 0}}, true},
        {"another icon button of the panel", kOtherButton, {{6, 1}, {7, 0}}, false},
    };
    InterfacePtr<ISubject>(Widget(kOtherButton))
        ->AttachObserver(Observer().get(), kIconButtonProtocol, IObserver::kDefaultIID);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The keys are set again in each case, with 6 at priority 2 and then 7 at priority 1. The
        // unchanged cases show this reads back as 6 ascending then 7 descending.
        mAttributes->SetSortColumn(6, 2);
        mAttributes->SetSortColumn(7, 1);
        mAttributes->SetColumnSortAscending(7, 0);
        // Showing the button first makes its visibility afterwards depend only on this click.
        Widget(each.button)->Show(kTrue);
        Send(each.button);
        EXPECT_EQ(SortKeys(), each.keys);
        EXPECT_EQ(Widget(each.button)->IsVisible(), each.hidden ? kFalse : kTrue);
    }
    TheHost().Desktop().SetShiftKeyPressed(false);
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(ControllerTitleButtonsTest, AClickNeedsTheAttributes) {
    Build();
    // The controller-only boss has no attributes. A click answers false with bug 4214, and
    // attaching and detaching then raise 3876 and 3987, in that order.
    const InterfacePtr<ISCListBoxController> controller(
        CreateObject<ISCListBoxController>(kControllerOnlyBoss));
    EXPECT_FALSE(controller->HandleTitleButtonMessage(kIconButtonClickedMessage, Widget(WidgetID{0x81C58})));
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{BugText(kControllerTag, 4214)}));
    host::AlertRecorder::Clear();
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);

    controller->AttachTitleButtonObserver(Observer().get());
    controller->DetachTitleButtonObserver(Observer().get());
    EXPECT_EQ(AlertTexts(),
              (std::vector<std::string>{BugText(kControllerTag, 3876), BugText(kControllerTag, 3987)}));
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

TEST_F(ControllerTitleButtonsTest, EnlargedTitlesGrowTheTitleStripIntoTheRows) {
    Build();
    IControlView* rows = Widget(kListBox);
    IControlView* verticalBar = WidgetOfResource(109);
    IControlView* titleStrip = TitleStrip();
    ASSERT_TRUE(verticalBar && titleStrip);
    const PMRect rowsBefore = rows->GetFrame();
    const PMRect barBefore = verticalBar->GetFrame();
    const PMRect stripBefore = titleStrip->GetFrame();
    // The title strip sits directly on top of the rows view, so growing it must push the rows' top
    // down by the same amount.
    ASSERT_EQ(stripBefore.Bottom(), rowsBefore.Top());

    struct Case {
        std::string name;
        bool16 enlarged;
        PMReal change;
        PMReal moved;
    };
    // SetEnlargedTitles answers the change in title height. It gives 2.0 when turned on, and 0.0
    // when turned on again while the rows stay moved by 2.0. It gives -2.0 when turned off, which
    // returns every frame to its start.
    const Case cases[] = {
        {"on", kTrue, 2.0, 2.0},
        {"on again", kTrue, 0.0, 2.0},
        {"off", kFalse, -2.0, 0.0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(mController->SetEnlargedTitles(each.enlarged), each.change);
        // Only the tops of the rows and of the vertical scroll bar move. The rows' bottom and the
        // strip's top stay put, so the strip grows into the rows.
        EXPECT_EQ(rows->GetFrame().Top(), rowsBefore.Top() + each.moved);
        EXPECT_EQ(rows->GetFrame().Bottom(), rowsBefore.Bottom());
        EXPECT_EQ(verticalBar->GetFrame().Top(), barBefore.Top() + each.moved);
        EXPECT_EQ(titleStrip->GetFrame().Top(), stripBefore.Top());
        EXPECT_EQ(titleStrip->GetFrame().Bottom(), stripBefore.Bottom() + each.moved);
    }
    EXPECT_TRUE(AlertTexts().empty());
}

// The notes panel adds its editorial column when it attaches: the rows and the titles are drawn anew.
TEST_F(ControllerTitleButtonsTest, AnAddedColumnRedrawsTheRowsAndTheTitles) {
    Build();
    // Painting first empties the window's update region, so any region that remains afterwards
    // comes from AddColumn.
    host::Window* window = TheHost().Desktop().Windows().Find(kPanel);
    ASSERT_NE(window, nullptr);
    window->Paint();
    ASSERT_TRUE(window->UpdateRegion().IsEmpty());

    // Column 3 is added with kTrue and is then listed last among the visible IDs, after 7, while
    // the hidden column 8 stays unlisted.
    EXPECT_EQ(
        mController->AddColumn(3, PMString("0x81C20diColumnTitle_Editorial"), kTrue, 150.0, 15.0, kAlignLeft),
        kTrue);
    std::vector<uint64> columnIDs;
    mAttributes->GetVisibleColumnIDs(&columnIDs);
    EXPECT_EQ(columnIDs, (std::vector<uint64>{5, 6, 7, 3}));
    // The bounds of the update region must cover both the rows view's box and the title strip's
    // box.
    for (IControlView* view : {Widget(kListBox), TitleStrip()}) {
        const RECT box = view->GetBBox().ToSys();
        const RECT bounds = window->UpdateRegion().Bounds();
        EXPECT_TRUE(bounds.left <= box.left && bounds.top <= box.top && bounds.right >= box.right &&
                    bounds.bottom >= box.bottom);
    }
    // AddColumn also reports to the UI one geometry change followed by one geometry update.
    EXPECT_EQ(TheHost().UI().ViewGeometryCalls().Lines(),
              (std::vector<std::string>{"ViewGeometryChanged()", "UpdateViewGeometry()"}));
    EXPECT_TRUE(AlertTexts().empty());
}

} // namespace
