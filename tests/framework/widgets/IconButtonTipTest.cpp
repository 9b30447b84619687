#include "framework/frame/PPlugIn.h"
#include "framework/widgets/PCSCIconButtonTip.h"
#include "runtime/HostWidgetClasses.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/Window.h"
#include "runtime/windows/WindowList.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/ITip.h"
#include "sdk/widgets/ITipTextData.h"
#include "sdk/widgets/IWidgetParent.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The fixed tip of interface 4103; a test sets its text.
class FixedTipText : public HostImplementation<ITipTextData> {
public:
    using HostImplementation::HostImplementation;
    static inline std::string sText;
    PMString GetTipText() const override { return PMString(sText.c_str()); }
};

// A tip that depends on the mouse, as a list of cells gives one: over the button's left half, where its
// "cell" lies, the cell's text when it is cut ("Long title of the cell"), nothing when it shows whole; over
// the right half nothing. It counts the questions.
class CellTipProvider : public HostImplementation<ISCTipTextProvider> {
public:
    using HostImplementation::HostImplementation;
    static inline bool sCellClipped = true;
    static inline int sQuestions = 0;
    static inline PMPoint sLastPoint;
    PMString GetTipText(const PMPoint& iMousePoint) override {
        ++sQuestions;
        sLastPoint = iMousePoint;
        // The buttons stand 30.0 apart from the screen's x 200.
        const bool overCell = std::fmod(iMousePoint.X() - 200.0, 30.0) < 10.0;
        return PMString(overCell && sCellClipped ? "Long title of the cell" : "");
    }
};

// A panel (0x9E40 at the screen's (200, 100)) of icon buttons 20 x 20 that carry the framework's tip: with
// the fixed tip and the provider (0x9E41 at 0, 0), with the fixed tip alone (0x9E42 at 30, 0), with the
// provider alone (0x9E43 at 60, 0) and with neither (0x9E44 at 90, 0). Each button's point (5, 5) lies over
// its "cell", (15, 5) beside it.
class IconButtonTipTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        FixedTipText::sText.clear();
        CellTipProvider::sCellClipped = true;
        CellTipProvider::sQuestions = 0;
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        host::ObjectModel& objects = TheHost().Objects();
        objects.RegisterImplementation(
            host::HostImplementationRecord<FixedTipText, ITipTextData>(ImplementationID{0x9E4A}));
        objects.RegisterImplementation(
            host::HostImplementationRecord<CellTipProvider, ISCTipTextProvider>(ImplementationID{0x9E4B}));
        const std::vector<host::ClassInterface> button{
            {IControlView::kDefaultIID, host::kHostControlViewImpl},
            {IWidgetParent::kDefaultIID, host::kHostWidgetParentImpl},
            {ITip::kDefaultIID, ImplementationID{0x81C66}}};
        const host::ClassInterface fixed{ITipTextData::kDefaultIID, ImplementationID{0x9E4A}};
        const host::ClassInterface provider{ISCTipTextProvider::kDefaultIID, ImplementationID{0x9E4B}};
        const auto with = [&](std::vector<host::ClassInterface> iMore) {
            std::vector<host::ClassInterface> faces = button;
            faces.insert(faces.end(), iMore.begin(), iMore.end());
            return faces;
        };
        objects.DefineClass(ClassID{0x9E41}, "both", with({fixed, provider}));
        objects.DefineClass(ClassID{0x9E42}, "fixed", with({fixed}));
        objects.DefineClass(ClassID{0x9E43}, "provider", with({provider}));
        objects.DefineClass(ClassID{0x9E44}, "neither", with({}));
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "panels": [{"widgetID": "0x9E40", "class": "0x140", "frame": [0, 0, 200, 100], "widgets": [
                {"widgetID": "0x9E41", "class": "0x9E41", "frame": [0, 0, 20, 20]},
                {"widgetID": "0x9E42", "class": "0x9E42", "frame": [30, 0, 50, 20]},
                {"widgetID": "0x9E43", "class": "0x9E43", "frame": [60, 0, 80, 20]},
                {"widgetID": "0x9E44", "class": "0x9E44", "frame": [90, 0, 110, 20]}]}]
        })"));
        TheHost().UI().Panels().Show(WidgetID{0x9E40});
    }

    host::Window& Window() { return *TheHost().Desktop().Windows().Find(WidgetID{0x9E40}); }
};

struct TipCase {
    const char* name;
    PMPoint point;
    std::string fixedText;
    bool cellClipped;
    std::string tip;
    int questions;
};

TEST_F(IconButtonTipTest, TheFixedTipWinsAndTheProviderIsAskedOnlyWithoutOne) {
    const std::vector<TipCase> cases = {
        {"fixed text and provider: the fixed text, the provider unasked",
         {205, 105},
         "Sort",
         true,
         "Sort",
         0},
        {"an empty fixed text: the provider's, over a cut cell",
         {205, 105},
         "",
         true,
         "Long title of the cell",
         1},
        {"an empty fixed text: nothing over a cell shown whole", {205, 105}, "", false, "", 1},
        {"an empty fixed text: nothing beside the cell", {215, 105}, "", true, "", 1},
        {"the fixed text alone", {235, 105}, "Sort", true, "Sort", 0},
        {"the fixed text alone, empty", {235, 105}, "", true, "", 0},
        {"the provider alone, over a cut cell", {265, 105}, "Sort", true, "Long title of the cell", 1},
        {"the provider alone, beside the cell", {275, 105}, "Sort", true, "", 1},
        {"neither", {295, 105}, "Sort", true, "", 0},
        {"no button under the mouse", {295, 135}, "Sort", true, "", 0},
    };
    for (const TipCase& each : cases) {
        SCOPED_TRACE(each.name);
        FixedTipText::sText = each.fixedText;
        CellTipProvider::sCellClipped = each.cellClipped;
        CellTipProvider::sQuestions = 0;
        EXPECT_EQ(Window().TipAt(each.point).GetUTF8String(), each.tip);
        EXPECT_EQ(CellTipProvider::sQuestions, each.questions);
        if (each.questions > 0) {
            EXPECT_EQ(CellTipProvider::sLastPoint, each.point) << "the provider gets the screen point";
        }
    }
}

} // namespace
