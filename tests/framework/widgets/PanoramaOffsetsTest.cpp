/*
 * Tests the helpers that hide the panorama's negated offset. ScrollPanoramaTo stores the negated
 * point, returns it, and passes the flag and region through; GetPanoramaScrollOffset negates it
 * back.
 */
#include "framework/widgets/PanoramaOffsets.h"

#include "sdk/widgets/CPanorama.h"

#include <gtest/gtest.h>

namespace {

// The host's panorama base, noting what it was asked to scroll with.
class NotingPanorama : public CPanorama {
public:
    NotingPanorama() : CPanorama(nullptr) {}

    // Notes the flag and region before the base scrolls, so the test can check they arrive
    // unchanged.
    PMPoint ScrollTo_neg(const PMPoint& offsetNeg, int16 flag, HRGN region) override {
        mFlag = flag;
        mRegion = region;
        return CPanorama::ScrollTo_neg(offsetNeg, flag, region);
    }

    int16 mFlag = 0;
    HRGN mRegion = nullptr;
};

TEST(PanoramaOffsetsTest, SpeakThePlainOffsetOfTheNegatedPanorama) {
    NotingPanorama panorama;
    EXPECT_EQ(GetPanoramaScrollOffset(&panorama), PMPoint(0, 0));
    HRGN region = reinterpret_cast<HRGN>(&panorama);
    EXPECT_EQ(ScrollPanoramaTo(&panorama, PMPoint(30, 12.5), 1, region), PMPoint(-30, -12.5));
    EXPECT_EQ(panorama.GetScrollOffset_neg(), PMPoint(-30, -12.5));
    EXPECT_EQ(panorama.mFlag, 1);
    EXPECT_EQ(panorama.mRegion, region);
    EXPECT_EQ(GetPanoramaScrollOffset(&panorama), PMPoint(30, 12.5));
}

} // namespace
