/*
 * Tests the size limits of PCResizablePanelView. ReadWrite streams four reals: minimum width and
 * height, then maximum width and height. ConstrainDimensions raises a size to its minimum and
 * lowers it to one above its maximum, and a zero limit means none. A short stream keeps the limits
 * read before and leaves the global error set. The host's panel list asks the view when the user
 * resizes its panel.
 */
#include "framework/frame/PPlugIn.h"
#include "framework/widgets/PCResizablePanelView.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/stream/MemoryStream.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/stream/IPMStream.h"
#include "tests/support/HostFixture.h"

#include <vector>

namespace {

// Four reals as the stream holds them.
std::vector<uint8> StoredLimits(double iMinWidth, double iMinHeight, double iMaxWidth, double iMaxHeight) {
    // Serialises the limits the way ReadWrite reads them, so tests can feed it raw bytes or
    // compare against them.
    host::MemoryStream stream;
    for (double value : {iMinWidth, iMinHeight, iMaxWidth, iMaxHeight})
        stream.XferReal(value);
    return stream.Bytes();
}

class ResizablePanelViewTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
    }

    // A panel (0x9D20) of the module's view with the limits stored in its layout.
    void BuildPanel(double iMinWidth, double iMinHeight, double iMaxWidth, double iMaxHeight) {
        // Each limit goes into the layout's data as a JSON object holding the real.
        const auto real = [](double iValue) { return R"({"real": )" + std::to_string(iValue) + "}"; };
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "bossClasses": [{"id": "0x9D21", "interfaces": [{"iid": "0x601", "impl": "0x81C50"},
                {"iid": "0x119", "impl": "0x180"}, {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x607", "impl": "0x141"}]}],
            "panels": [{"widgetID": "0x9D20", "class": "0x9D21", "frame": [0, 0, 200, 150],
                "data": {"0x81C50": [)" + real(iMinWidth) + ", " +
                                                            real(iMinHeight) + ", " + real(iMaxWidth) + ", " +
                                                            real(iMaxHeight) + "]}}]}"));
    }

    // A view with no boss, driven directly rather than through a host panel.
    PCResizablePanelView mView{nullptr};
};

TEST_F(ResizablePanelViewTest, SizesStayWithinTheLimitsAndOneAboveTheMaximum) {
    host::MemoryStream limits(StoredLimits(120.0, 0.0, 300.0, 0.0));
    mView.ReadWrite(&limits, ImplementationID{0x81C50});
    struct Case {
        PMReal wanted;
        PMReal width;
    };
    // With minimum 120 and maximum 300, 500 becomes 301 and 100 becomes 120, while 300.000000005
    // and even 119.999999995 pass unchanged.
    for (const Case& each :
         {Case{300.0, 300.0}, Case{301.0, 301.0}, Case{500.0, 301.0}, Case{300.000000005, 300.000000005},
          Case{100.0, 120.0}, Case{119.999999995, 119.999999995}}) {
        const PMPoint size = mView.ConstrainDimensions(PMPoint(each.wanted, 5000.0));
        EXPECT_EQ(size.X(), each.width) << each.wanted;
        EXPECT_EQ(size.Y(), 5000.0) << "no height limits";
    }
    host::MemoryStream heights(StoredLimits(0.0, 50.0, 0.0, 80.0));
    mView.ReadWrite(&heights, ImplementationID{0x81C50});
    EXPECT_EQ(mView.ConstrainDimensions(PMPoint(1.0, 10.0)).Y(), 50.0);
    // With heights 50 to 80, 90 becomes 81, and the zero width limits leave x at 1.0.
    EXPECT_EQ(mView.ConstrainDimensions(PMPoint(1.0, 90.0)).Y(), 81.0);
    EXPECT_EQ(mView.ConstrainDimensions(PMPoint(1.0, 90.0)).X(), 1.0);
}

TEST_F(ResizablePanelViewTest, WithoutLimitsEverySizePasses) {
    for (const PMPoint& wanted : {PMPoint(0.0, 0.0), PMPoint(1e6, 3.5), PMPoint(40.0, 12.0)}) {
        const PMPoint size = mView.ConstrainDimensions(wanted);
        EXPECT_EQ(size.X(), wanted.X());
        EXPECT_EQ(size.Y(), wanted.Y());
    }
}

TEST_F(ResizablePanelViewTest, LimitsAreStoredMinimaFirstAndReadBackAlike) {
    host::MemoryStream limits(StoredLimits(1.5, 2.5, 300.0, 400.0));
    mView.ReadWrite(&limits, ImplementationID{0x81C50});
    host::MemoryStream written;
    mView.ReadWrite(&written, ImplementationID{0x81C50});
    // Writing back gives the same bytes in the same order, minima first.
    EXPECT_EQ(written.Bytes(), StoredLimits(1.5, 2.5, 300.0, 400.0));
}

TEST_F(ResizablePanelViewTest, AShortStreamTakesNoLimitAndLeavesItsError) {
    host::MemoryStream limits(StoredLimits(120.0, 0.0, 300.0, 0.0));
    mView.ReadWrite(&limits, ImplementationID{0x81C50});
    std::vector<uint8> shortBytes = StoredLimits(10.0, 10.0, 20.0, 20.0);
    shortBytes.resize(shortBytes.size() - 1);
    host::MemoryStream damaged(shortBytes);
    mView.ReadWrite(&damaged, ImplementationID{0x81C50});
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kEndOfStreamError);
    // Resets the global error so it does not stay set for the rest of the test.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(mView.ConstrainDimensions(PMPoint(100.0, 0.0)).X(), 120.0) << "the limits read before";
}

TEST_F(ResizablePanelViewTest, TheHostAsksThePanelWhenTheUserResizesIt) {
    BuildPanel(120.0, 100.0, 300.0, 0.0);
    // With limits from 120 x 100 up to 300 x none, the wanted 400 x 50 comes back as 301 x 100,
    // and the panel's frame takes that size.
    const PMPoint size = TheHost().UI().Panels().ResizeByUser(WidgetID{0x9D20}, PMPoint(400.0, 50.0));
    EXPECT_EQ(size.X(), 301.0);
    EXPECT_EQ(size.Y(), 100.0);
    const PMRect frame = TheHost().UI().Panels().Find(WidgetID{0x9D20})->GetFrame();
    EXPECT_EQ(frame.Width(), 301.0);
    EXPECT_EQ(frame.Height(), 100.0);
    // An unknown widget yields a zero size.
    EXPECT_EQ(TheHost().UI().Panels().ResizeByUser(WidgetID{0x9D99}, PMPoint(1.0, 1.0)).X(), 0.0);
}

} // namespace
