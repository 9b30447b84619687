/*
 * Checks RecordingViewPort, which stores each graphics call as a GraphicsCall and prints it as a
 * line of text. Each record keeps the call's numbers and pointers to its image, matrix or text.
 * The port answers queries for IGraphicsPort, IViewPort and IPMUnknown and counts the references
 * it hands out; without a graphics port, only the view port answers. It also keeps a running
 * balance of SaveState against RestoreState.
 */
#include "runtime/graphics/ports/RecordingViewPort.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/text/PMString.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

TEST(RecordingViewPortTest, AnswersItsInterfacesAndCountsTheReferences) {
    host::RecordingViewPort viewPort;
    {
        InterfacePtr<IGraphicsPort> port(viewPort.AsViewPort());
        // Each successful query adds one reference, and the refused query below adds none, so
        // three are held inside the scope and none after it.
        InterfacePtr<IViewPort> same(port.get(), IViewPort::kDefaultIID);
        InterfacePtr<IPMUnknown> boss(port.get(), IID_IUNKNOWN);
        ASSERT_TRUE(port);
        EXPECT_EQ(same.get(), viewPort.AsViewPort());
        EXPECT_EQ(boss.get(), static_cast<IPMUnknown*>(viewPort.AsViewPort()));
        EXPECT_FALSE(InterfacePtr<IPMUnknown>(port.get(), PMIID{1537}));
        EXPECT_EQ(viewPort.References(), 3);
    }
    EXPECT_EQ(viewPort.References(), 0);
}

TEST(RecordingViewPortTest, WithoutAGraphicsPortOnlyTheViewPortAnswers) {
    // Constructed with false, the port refuses IGraphicsPort, and the failed query leaves no
    // reference behind.
    host::RecordingViewPort viewPort(false);
    EXPECT_FALSE(InterfacePtr<IGraphicsPort>(viewPort.AsViewPort()));
    EXPECT_TRUE(InterfacePtr<IViewPort>(viewPort.AsViewPort(), IViewPort::kDefaultIID));
    EXPECT_EQ(viewPort.References(), 0);
}

TEST(RecordingViewPortTest, RecordsEveryCallWithItsArgumentsInOrder) {
    host::RecordingViewPort port;
    port.SaveState();
    port.SetRGBColor(0.25, 0.5, 1.0);
    port.SetGray(0.1);
    port.SetLineWidth(1.0);
    port.FillRect(PMRect(0, 0, 20, 10.5));
    port.StrokeRect(PMRect(-1, 2, 3, 4));
    port.NewPath();
    port.MoveTo(1, 2);
    port.LineTo(3, 4);
    port.Stroke();
    port.RestoreState();
    // Numbers are printed in their shortest form, so 1.0 shows as "1" while 10.5 keeps its
    // fraction.
    EXPECT_THAT(port.Texts(), ElementsAre("SaveState", "SetRGBColor 0.25 0.5 1", "SetGray 0.1",
                                          "SetLineWidth 1", "FillRect 0 0 20 10.5", "StrokeRect -1 2 3 4",
                                          "NewPath", "MoveTo 1 2", "LineTo 3 4", "Stroke", "RestoreState"));
    EXPECT_EQ(port.Calls()[4].numbers, (std::vector<PMReal>{0, 0, 20, 10.5}));
    // One SaveState and one RestoreState leave the balance at 0.
    EXPECT_EQ(port.SavedStates(), 0);
    port.Clear();
    EXPECT_TRUE(port.Calls().empty());
}

TEST(RecordingViewPortTest, RecordsImagesAndArtWithTheirMatrix) {
    host::RecordingViewPort port;
    const uint8 pixels[4] = {};
    ImageRecord image;
    image.width = 10;
    image.height = 2;
    image.pixels = pixels;
    image.rowBytes = 40;
    image.colorFlags = kImageColorAlphaLast;
    image.bitsPerPixel = 32;
    PMMatrix matrix;
    matrix.Scale(0.5, 0.5);
    matrix.Translate(3, 4);
    port.DrawImage(image, matrix);

    HostArt art;
    art.plugin = PluginID{0x81C20};
    art.resourceID = 1000;
    art.width = 16;
    art.height = 16;
    port.DrawArt(art, PMMatrix(), kFalse);
    // Switching the source to an icon file makes the record show "file" and the path instead of
    // plug-in and resource ID.
    art.source = HostArt::Source::kIconFile;
    art.file = u"C:\\icon.png";
    port.DrawArt(art, PMMatrix(), kTrue);

    // Scale followed by Translate gives [0.5 0 0 0.5 3 4]: the translation is not scaled, so the
    // translation is applied after the scale.
    EXPECT_THAT(port.Texts(), ElementsAre("DrawImage 10x2 row 40 flags 0x210 bits 32 [0.5 0 0 0.5 3 4]",
                                          "DrawArt png 0x81C20:1000 16x16 [1 0 0 1 0 0]",
                                          "DrawArtDimmed file C:\\icon.png 16x16 [1 0 0 1 0 0]"));
    // The record points at the caller's pixel buffer rather than holding a copy of it.
    EXPECT_EQ(port.Calls()[0].image->pixels, pixels);
    EXPECT_EQ(*port.Calls()[0].matrix, matrix);
}

TEST(RecordingViewPortTest, RecordsTextWithItsBaselineFontAndCharacters) {
    host::RecordingViewPort port;
    port.ShowText(3, 12.5, PMString(u"Zo\u00EB \"Z\""), InterfaceFontInfo{kInterfaceFontLarge});
    // kInterfaceFontLarge is printed as font 265, and the quotes inside the text appear unescaped
    // between the outer quotes.
    EXPECT_THAT(port.Texts(), ElementsAre("ShowText 3 12.5 font 265 \"Zo\u00EB \"Z\"\""));
    EXPECT_EQ(port.Calls()[0].text->utf8, "Zo\u00EB \"Z\"");
}

TEST(RecordingViewPortTest, CountsSavedStatesSoAnUnbalancedRestoreShows) {
    host::RecordingViewPort port;
    port.SaveState();
    port.SaveState();
    port.RestoreState();
    EXPECT_EQ(port.SavedStates(), 1);
    port.RestoreState();
    port.RestoreState();
    // A restore with nothing saved is not refused; it drives the balance below zero so the
    // mismatch can be seen.
    EXPECT_EQ(port.SavedStates(), -1);
}

} // namespace
