/*
 * Sets up a benchmark harness that loads a plug-in's resources into a host, shows a panel holding
 * one list box of filled rows, and lets benchmarks scroll, paint, click and locate rows on it. The
 * constructor registers the implementations, loads a resource set with the stored layout spliced
 * in, shows the panel, finds the list box's view and hands it the content. The destructor detaches
 * that content again. The accessors each query an interface from the same view, which the panel
 * holds.
 */
#include "bench/listbox/OpenListBox.h"

#include "framework/frame/PPlugIn.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/painters/CellFillPainters.h"
#include "runtime/idle/HostClock.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/Window.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IPanorama.h"

#include <string>

namespace qlry_bench {

namespace {

constexpr int kListBoxColumns = 5;

// The stored layout of a list box of five visible columns 100.0 wide, row and title height 20.0 and 18.0,
// no scroll bars, in the layout's "data" form.
std::string StoredLayout() {
    std::string values = R"([{"flag": false}, {"real": 18.0}, {"flag": false}, {"real": 0.0}, {"real": 20.0},
        {"flag": false}, {"i32": 0}, {"flag": false}, {"flag": false}, {"flag": false}, {"i32": 1}, {"flag": false},
        {"flag": true}, {"flag": false}, {"i32": 0}, {"i32": 0}, {"real": 0.0}, {"real": 0.0}, {"i32": 0},
        {"i32": 5})";
    // Each column appends its own group, carrying the column's index and that index plus one:
    // column 2 gives 2 and 3.
    for (int column = 0; column < kListBoxColumns; ++column)
        values += R"(, {"i32": 0}, {"i32": )" + std::to_string(column) +
                  R"(}, {"string": "title"}, {"i32": )" + std::to_string(column + 1) +
                  R"(}, {"real": 100.0}, {"real": 20.0}, {"flag": true}, {"i32": 0},
                  {"i32": 0}, {"real": 0.0}, {"real": 0.0}, {"real": 0.0}, {"real": 0.0}, {"flag": true},
                  {"i16": 5}, {"i16": 0}, {"flag": true})";
    // The closed array becomes the list box's "data" entry in the resource set built by the
    // constructor.
    return values + R"(, {"flag": false}])";
}

} // namespace

void FilledContent::DrawCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, int32, uint64, uint16,
                             uint16, uint16, uint8, ISCListBoxController*, IListBoxUtils*) {
    // Every cell gets the same colour, whatever its row or column, so painting costs only the
    // fills.
    FillCellRGB(iGraphicsContextP, iCell, PMRGBColor{0.2, 0.4, 0.6}, -1.0);
}

OpenListBox::OpenListBox(int32 iRows) : mContent(iRows) {
    ThePlugIn.RegisterImplementations(PluginID{0x81C20});
    // The panel and the list box both get the frame 520 by 588.
    mHost.LoadResources(host::ResourceSet::FromJson(R"({
        "pluginID": "0x81C20",
        "bossClasses": [
            {"id": "0x81C52", "interfaces": [{"iid": "0x601", "impl": "0x81C53"}, {"iid": "0x119", "impl": "0x180"},
                {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x81C22", "impl": "0x81C52"},
                {"iid": "0x81C23", "impl": "0x81C54"}, {"iid": "0x612", "impl": "0x81C5A"},
                {"iid": "0x81C29", "impl": "0x81C56"}, {"iid": "0x108", "impl": "0x81C58"}]},
            {"id": "0x81C53", "interfaces": [{"iid": "0x601", "impl": "0x81C59"}, {"iid": "0x119", "impl": "0x180"},
                {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x612", "impl": "0x81C5A"},
                {"iid": "0x108", "impl": "0x81C58"}, {"iid": "0x9", "impl": "0x81C55"}]},
            {"id": "0x81C54", "interfaces": [{"iid": "0x123", "impl": "0x81C5B"}]}
        ],
        "panels": [{"widgetID": "0x9C00", "class": "0x140", "frame": [0, 0, 520, 588], "widgets": [
            {"widgetID": "0x9C01", "class": "0x81C52", "frame": [0, 0, 520, 588], "data": {"0x81C52": )" +
                                                    StoredLayout() + R"(}}]}]})"));
    // The panel must be shown before it is looked up; the list box view is then found inside it.
    mHost.UI().Panels().Show(WidgetID{0x9C00});
    mView = InterfacePtr<IPanelControlData>(mHost.UI().Panels().Find(WidgetID{0x9C00}))
                ->FindWidget(WidgetID{0x9C01}, 1);
    // mContent counts the iRows given to the constructor.
    InterfacePtr<ISCListBoxController>(mView)->SetContent(&mContent, 0);
}

OpenListBox::~OpenListBox() {
    // mContent is a member destroyed after this body, so the list box must stop pointing at it
    // first.
    InterfacePtr<ISCListBoxController>(mView)->SetContent(nullptr, 0);
}

void OpenListBox::ShowContent(PCSCListBoxContent* iContentP) {
    // A null argument puts mContent back.
    Controller()->SetContent(iContentP ? iContentP : &mContent, 0);
}

ISCListBoxController* OpenListBox::Controller() const {
    // The InterfacePtr is a temporary, so only a raw pointer is returned; the header says the list
    // box holds the interface.
    return InterfacePtr<ISCListBoxController>(mView).get();
}

ISCListBoxAttributes* OpenListBox::Attributes() const {
    return InterfacePtr<ISCListBoxAttributes>(mView).get();
}

host::Window& OpenListBox::Window() const {
    return *host::WindowOf(mView);
}

PMPoint OpenListBox::RowPoint(int32 iRow) const {
    const host::ViewPlacement rows = host::PlacementOf(mView);
    PMReal top = 0.0;
    Controller()->GetRowTop(top, iRow);
    // x 50.0 lies in the first 100.0-wide column. y is the row top plus half the 19.0 pitch: a row
    // top of 38.0 gives 47.5 below the content origin.
    return rows.window->ScreenOrigin() + rows.contentOrigin + PMPoint(50.0, top + kRowPitch / 2.0);
}

PMPoint OpenListBox::TitlePoint(PMReal iX) const {
    const host::ViewPlacement rows = host::PlacementOf(mView);
    // The title strip lies right above the rows, 18.0 high, and scrolls with them sideways.
    return rows.window->ScreenOrigin() + PMPoint(rows.contentOrigin.X() + iX, rows.box.Top() - 9.0);
}

void OpenListBox::Click(const PMPoint& iScreenPoint, host::ModifierKeys iModifiers) {
    // A pause first, so that two clicks make no double-click.
    mHost.Clock().Advance(1000);
    Window().PressMouse(iScreenPoint, iModifiers);
    // Release at the same point as the press, so the pair makes a click and not a drag.
    Window().ReleaseMouse(iScreenPoint, iModifiers);
}

void OpenListBox::ScrollToRow(int32 iRow) {
    // The offset is the row times the pitch: row 30 scrolls to 570.0, one full screen down.
    ScrollPanoramaTo(Panorama(), PMPoint(0.0, iRow * kRowPitch), 1, nullptr);
}

void OpenListBox::Paint() {
    // mPort only counts; its fill count keeps growing across calls, and Fills reads it.
    mView->Draw(mPort.AsViewPort(), nullptr);
}

IPanorama* OpenListBox::Panorama() const {
    return InterfacePtr<IPanorama>(mView).get();
}

} // namespace qlry_bench
