/*
 * Checks ImageReader reading PNG bytes from a MemoryStream. Open reads only the header and answers
 * its attributes, while ReadPixels decodes the image data, resampling it to the requested size.
 * Malformed or oversized input is refused at Open, and damaged image data is refused only at
 * decoding. The Open helper also requires that no global error code is left pending, whether or
 * not opening succeeded.
 */
#include "sdk/graphics/ImageReader.h"

#include "runtime/stream/MemoryStream.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/support/PNGBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8>;

// Reading a whole file is no failure: nothing may be left pending for the caller.
bool Open(ImageReader& oReader, const Bytes& iBytes) {
    host::MemoryStream stream(iBytes);
    // Open answers a bool16, so it is compared with kFalse rather than used as a bool directly.
    const bool opened = oReader.Open(&stream) != kFalse;
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    return opened;
}

TEST(ImageReaderTest, ReadsTheAttributesOfEachKindOfPixel) {
    struct Case {
        int samples;
        int32 colorModel;
    };
    // One or two samples are reported as grey, and three or four as RGB; EncodePNG always writes 8
    // bits per sample.
    for (Case each : {Case{1, kImageColorModelGray}, Case{2, kImageColorModelGray},
                      Case{3, kImageColorModelRGB}, Case{4, kImageColorModelRGB}}) {
        ImageReader reader;
        ASSERT_TRUE(Open(reader, EncodePNG(7, 3, each.samples, Bytes(each.samples, 200)))) << each.samples;
        EXPECT_EQ(reader.GetAttribute(kImageAttrWidth), 7);
        EXPECT_EQ(reader.GetAttribute(kImageAttrHeight), 3);
        EXPECT_EQ(reader.GetAttribute(kImageAttrBitsPerSample), 8);
        EXPECT_EQ(reader.GetAttribute(kImageAttrSamplesPerPixel), each.samples);
        EXPECT_EQ(reader.GetAttribute(kImageAttrColorModel), each.colorModel);
        // An attribute the reader does not know answers 0 instead of failing.
        EXPECT_EQ(reader.GetAttribute(999), 0);
    }
}

TEST(ImageReaderTest, DecodesThePixelsAtTheirOwnSize) {
    const Bytes pixels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ImageReader reader;
    ASSERT_TRUE(Open(reader, EncodePNGPixels(2, 2, 4, pixels)));
    Bytes decoded(16);
    // At its own 2 x 2 size, with 4 samples, the 16 bytes come back unchanged.
    ASSERT_TRUE(reader.ReadPixels(2, 2, decoded.data(), decoded.size()));
    EXPECT_EQ(decoded, pixels);
}

TEST(ImageReaderTest, ResamplesEachPixelFromTheSourcePixelUnderItsCorner) {
    // A 4 x 2 grey image whose pixels count up, row by row.
    ImageReader shrinking;
    ASSERT_TRUE(Open(shrinking, EncodePNGPixels(4, 2, 1, {0, 1, 2, 3, 4, 5, 6, 7})));
    Bytes halved(2);
    // Shrinking by half maps destination x to source x times 2. Destination pixel 0 takes source 0
    // and pixel 1 takes source 2, both from row 0, which gives {0, 2}.
    ASSERT_TRUE(shrinking.ReadPixels(2, 1, halved.data(), halved.size()));
    EXPECT_EQ(halved, (Bytes{0, 2}));

    ImageReader growing;
    ASSERT_TRUE(Open(growing, EncodePNGPixels(2, 1, 2, {10, 11, 20, 21})));
    Bytes grown(3 * 2 * 2);
    // Growing 2 to 3 maps destination x 0, 1 and 2 to source x 0, 0 and 1 (x * 2 / 3). Both
    // destination rows come from source row 0, so each row reads 10 11, 10 11, 20 21.
    ASSERT_TRUE(growing.ReadPixels(3, 2, grown.data(), grown.size()));
    EXPECT_EQ(grown, (Bytes{10, 11, 10, 11, 20, 21, 10, 11, 10, 11, 20, 21}));
}

TEST(ImageReaderTest, RefusesWhatIsNoImageItReads) {
    const Bytes valid = EncodePNG(4, 4, 3, {1, 2, 3});
    Bytes badHeaderCRC = valid;
    // The 8-byte signature, the 4-byte length, the 4-byte type and 13 bytes of header data put the
    // CRC at offset 29, and the whole header chunk ends at 33.
    badHeaderCRC[29] ^= 0xFF; // in the header chunk's CRC
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const std::vector<Case> cases{
        {"nothing", {}},
        {"no PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}},
        {"the signature alone", Bytes(valid.begin(), valid.begin() + 8)},
        {"a header cut short", Bytes(valid.begin(), valid.begin() + 20)},
        {"a damaged header", badHeaderCRC},
        {"a header alone", Bytes(valid.begin(), valid.begin() + 33)},
        {"a width of no pixels", PNGWithoutImageData(0, 4)},
        {"wider than an image record", PNGWithoutImageData(32768, 1)},
        {"higher than an image record", PNGWithoutImageData(1, 40000)},
        {"more pixels than the host decodes", PNGWithoutImageData(30000, 30000)},
    };
    for (const Case& each : cases) {
        ImageReader reader;
        EXPECT_FALSE(Open(reader, each.bytes)) << each.what;
        // After a refused Open the reader reports a zero width and decodes nothing.
        EXPECT_EQ(reader.GetAttribute(kImageAttrWidth), 0) << each.what;
        uint8 pixel[4] = {};
        EXPECT_FALSE(reader.ReadPixels(1, 1, pixel, sizeof pixel)) << each.what;
    }
}

TEST(ImageReaderTest, ReadsTheSizeBeforeTheImageData) {
    ImageReader reader;
    // The size comes from the header alone, so Open succeeds. ReadPixels fails because there is no
    // image data to decode.
    ASSERT_TRUE(Open(reader, PNGWithoutImageData(32767, 2)));
    EXPECT_EQ(reader.GetAttribute(kImageAttrWidth), 32767);
    Bytes decoded(4);
    EXPECT_FALSE(reader.ReadPixels(1, 1, decoded.data(), decoded.size()));
}

TEST(ImageReaderTest, DamagedImageDataFailsTheDecoding) {
    const Bytes valid = EncodePNG(16, 16, 3, {1, 2, 3});
    Bytes cutShort(valid.begin(), valid.end() - 20); // inside the image data
    Bytes damaged = valid;
    damaged[valid.size() - 20] ^= 0xFF;
    for (const Bytes& each : {cutShort, damaged}) {
        ImageReader reader;
        // Open still succeeds because it reads only the header; the damage shows up only when
        // ReadPixels decodes the data.
        ASSERT_TRUE(Open(reader, each));
        Bytes decoded(16 * 16 * 3);
        EXPECT_FALSE(reader.ReadPixels(16, 16, decoded.data(), decoded.size()));
    }
}

TEST(ImageReaderTest, RefusesASizeThatIsNotPositiveOrABufferTooSmallAndDecodesOnce) {
    ImageReader reader;
    ASSERT_TRUE(Open(reader, EncodePNG(2, 2, 3, {1, 2, 3})));
    Bytes decoded(12);
    // A zero or negative size, a buffer one byte short of 2 * 2 * 3 = 12, and a null buffer are
    // all refused without using up the image.
    EXPECT_FALSE(reader.ReadPixels(0, 2, decoded.data(), decoded.size()));
    EXPECT_FALSE(reader.ReadPixels(2, -1, decoded.data(), decoded.size()));
    EXPECT_FALSE(reader.ReadPixels(2, 2, decoded.data(), decoded.size() - 1));
    EXPECT_FALSE(reader.ReadPixels(2, 2, nullptr, decoded.size()));
    EXPECT_TRUE(reader.ReadPixels(2, 2, decoded.data(), decoded.size()));
    // The decode can succeed only once per Open, so a second identical call fails.
    EXPECT_FALSE(reader.ReadPixels(2, 2, decoded.data(), decoded.size()));
}

TEST(ImageReaderTest, RefusesAStreamThatIsMissingOrWriting) {
    ImageReader reader;
    // A null stream is refused, and so is a MemoryStream built without bytes, which is treated as
    // a stream for writing.
    EXPECT_FALSE(reader.Open(nullptr));
    host::MemoryStream writing;
    EXPECT_FALSE(reader.Open(&writing));
}

} // namespace
