#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/IScrollBarValue.h"
#include "tests/listbox/views/ContentViewFixture.h"

#include <vector>

namespace {

// The kit's rows view with both scroll bars: 100 rows 19.0 apart (1900.0 high) in a view 167.0 high, columns
// 101.0 wide in a view 185.0 wide.
class PanoramaScrollBarsTest : public ContentViewFixture {
protected:
    void SetUp() override {
        ContentViewFixture::SetUp();
        Build();
        Controller().ShowRows(&mContent, 100);
    }
    InterfacePtr<IPanorama> Panorama() { return InterfacePtr<IPanorama>(View()); }
    // The bars in the order the rows view made them: horizontal, vertical.
    std::vector<PMPoint> BarValuesAndMaximums() {
        std::vector<PMPoint> bars;
        for (IControlView* sibling : Siblings())
            if (const InterfacePtr<IScrollBarValue> bar{sibling})
                bars.emplace_back(bar->GetValue(), bar->GetMaximum());
        return bars;
    }
    PMReal PageStep() {
        PMPoint step;
        Panorama()->GetPanoramaDeltaMultiple(step);
        return step.Y();
    }
};

TEST_F(PanoramaScrollBarsTest, TheBarsShowTheOffsetWithinTheRangeOfTheRows) {
    Services()->UpdateScrollBars();
    EXPECT_EQ(BarValuesAndMaximums(), (std::vector<PMPoint>{{0.0, 0.0}, {0.0, 1900.0 - 167.0}}));
    // A page is (floor (167 / 20 + 0.5) - 1) x 20.
    ASSERT_EQ(PageStep(), 140.0);
    Panorama()->ScrollBy(PMPoint(0.0, PageStep()), 1, nullptr);
    EXPECT_EQ(BarValuesAndMaximums(), (std::vector<PMPoint>{{0.0, 0.0}, {140.0, 1733.0}}));
    // Page by page to the end, where the last step is what is left.
    for (int page = 0; page < 20; ++page)
        Panorama()->ScrollBy(PMPoint(0.0, PageStep()), 1, nullptr);
    EXPECT_EQ(GetPanoramaScrollOffset(Panorama().get()), PMPoint(0.0, 1733.0));
    EXPECT_EQ(BarValuesAndMaximums(), (std::vector<PMPoint>{{0.0, 0.0}, {1733.0, 1733.0}}));
}

} // namespace
