/*
 * Tests the image-decoding limits. IsDecodableImage refuses a colour model outside 1 to 4096, zero
 * bits, width or samples, a negative height, and more than 4 samples. DecodedImageSize picks the
 * pixel size to decode to. With no target, or one of zero size, it keeps the aspect ratio and caps
 * the longer side at 2000. With a target the image reaches in either dimension, it gives the
 * target's whole-pixel size, and a smaller image is never enlarged. It gives std::nullopt for a
 * size an image record cannot hold.
 */
#include "framework/widgets/DecodeImageStream.h"

#include "sdk/graphics/PMRect.h"

#include <gtest/gtest.h>

namespace {

TEST(DecodedImageSizeTest, DecodesOnlyImagesThatDescribeThemselvesWithinTheLimits) {
    struct Case {
        int32 colorModel, bits, width, height, samples;
        bool decodable;
    };
    for (Case each :
         {Case{1, 8, 10, 10, 1, true}, Case{4096, 8, 10, 10, 4, true}, Case{0, 8, 10, 10, 3, false},
          Case{4097, 8, 10, 10, 3, false}, Case{1, 0, 10, 10, 3, false}, Case{1, 8, 0, 10, 3, false},
          Case{1, 8, 10, -1, 3, false}, Case{1, 8, 10, 10, 0, false}, Case{1, 8, 10, 10, 5, false},
          Case{1, 8, 10, 10, 200, false}}) {
        EXPECT_EQ(IsDecodableImage(each.colorModel, each.bits, each.width, each.height, each.samples),
                  each.decodable)
            << each.colorModel << " " << each.bits << " " << each.width << "x" << each.height << " "
            << each.samples;
    }
}

TEST(DecodedImageSizeTest, WithoutATargetTheLongestSideIsAtMost2000) {
    struct Case {
        int32 width, height;
        ImagePixelSize size;
    };
    for (Case each :
         {Case{4000, 1000, {2000, 500}}, Case{1000, 4000, {500, 2000}}, Case{1999, 2000, {1999, 2000}},
          Case{2001, 2001, {2000, 2000}}, Case{3000, 2001, {2000, 1334}}, Case{1, 1, {1, 1}}}) {
        EXPECT_EQ(DecodedImageSize(each.width, each.height, nullptr), each.size)
            << each.width << "x" << each.height;
    }
}

TEST(DecodedImageSizeTest, ATargetTheImageReachesGivesItsSize) {
    // The target is 100.9 by 50.5, and the expected 100 by 50 shows that fractions are dropped.
    const PMRect target(10, 10, 110.9, 60.5);
    EXPECT_EQ(DecodedImageSize(400, 20, &target), (ImagePixelSize{100, 50})) << "wide enough";
    EXPECT_EQ(DecodedImageSize(20, 400, &target), (ImagePixelSize{100, 50})) << "high enough";
    EXPECT_EQ(DecodedImageSize(30, 40, &target), (ImagePixelSize{30, 40})) << "smaller: never enlarged";
    // A zero-size target counts as none, so the 2000 cap applies.
    const PMRect noTarget(5, 5, 5, 5);
    EXPECT_EQ(DecodedImageSize(4000, 1000, &noTarget), (ImagePixelSize{2000, 500}));
}

TEST(DecodedImageSizeTest, ASizeAnImageRecordCannotHoldIsRefusedBeforeAnythingIsAllocated) {
    // 1e12 is beyond any int32 side, the negative target has no usable size, and 30000 by 30000 is
    // 900 million pixels.
    const PMRect huge(0, 0, 1e12, 100);
    const PMRect negative(0, 0, -50, -50);
    const PMRect tooManyPixels(0, 0, 30000, 30000);
    EXPECT_EQ(DecodedImageSize(32767, 200, &huge), std::nullopt);
    EXPECT_EQ(DecodedImageSize(100, 100, &negative), std::nullopt);
    EXPECT_EQ(DecodedImageSize(32767, 32767, &tooManyPixels), std::nullopt);
    // 1 * 2000/32767 is about 0.06, which drops to a width of 0.
    EXPECT_EQ(DecodedImageSize(1, 32767, nullptr), std::nullopt) << "shrinks to no width";
}

} // namespace
