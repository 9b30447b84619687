/*
 * Checks how icon resources are described and loaded. ResourceSet::FromJson parses a plug-in's
 * icon descriptions and rejects malformed ones with an error that names the offending JSON path.
 * IconTable holds the loaded descriptions per plug-in, and PNGArt and IconHandler look up their
 * resources there. Loaded art draws through a RecordingViewPort, whose text records carry the
 * source, size and matrix. The fixture loads the table before each test and clears it afterwards,
 * so no test sees pictures left over from another.
 */
#include "sdk/graphics/IconHandler.h"
#include "sdk/graphics/PNGArt.h"

#include "runtime/graphics/icons/IconTable.h"
#include "runtime/graphics/ports/RecordingViewPort.h"
#include "runtime/resources/ResourceSet.h"
#include "tests/support/PNGBytes.h"
#include "tests/support/TempFileSystemRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// This must match the "pluginID" in the JSON that SetUp loads, or the lookups by kArtPlugIn find
// nothing.
constexpr PluginID kArtPlugIn{0x81C20};

class HostArtTest : public testing::Test {
protected:
    void SetUp() override {
        // Keys may be decimal or hexadecimal: "1000" is a PNG resource of 16 x 12, and "0x3E9" is
        // resource 1001, an icon of 24 x 24.
        host::IconTable::Load(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "icons": {
                "1000": {"kind": "png", "width": 16, "height": 12},
                "0x3E9": {"kind": "icon", "width": 24, "height": 24}
            }
        })"));
    }
    void TearDown() override { host::IconTable::Clear(); }
};

TEST_F(HostArtTest, ResourcesDescribeTheirPictures) {
    const host::ResourceSet resources =
        host::ResourceSet::FromJson(R"({"icons": {"0x64": {"kind": "icon", "width": 1, "height": 32767}}})");
    // "0x64" is read as resource 100. A height of 32767 is still accepted, while 32768 is refused
    // in the next test.
    EXPECT_EQ(resources.icons.at(100), (host::IconResource{host::IconResource::Kind::kIcon, 1, 32767, {}}));
    const host::ResourceSet shaped = host::ResourceSet::FromJson(
        R"({"icons": {"7": {"kind": "png", "width": 3, "height": 2, "pixels": [".#.", "###"]}}})");
    // Each pixel row is kept as given, one string per row, with as many rows as the height.
    EXPECT_THAT(shaped.icons.at(7).pixels, ElementsAre(".#.", "###"));
}

TEST_F(HostArtTest, ResourcesRefuseAPictureTheyCannotDescribe) {
    struct Case {
        const char* icons;
        const char* names;
    };
    // Each case replaces the value of "icons". The error text must contain the path of the bad
    // part, such as icons."0x1".width for a zero width. A missing height or an extra "depth" key
    // is reported against the entry itself.
    for (Case each :
         {Case{R"([])", "icons"},
          Case{R"({"0x1": {"kind": "gif", "width": 1, "height": 1}})", "icons.\"0x1\".kind"},
          Case{R"({"0x1": {"kind": "png", "width": 0, "height": 1}})", "icons.\"0x1\".width"},
          Case{R"({"0x1": {"kind": "png", "width": 1, "height": 32768}})", "icons.\"0x1\".height"},
          Case{R"({"0x1": {"kind": "png", "width": 1}})", "icons.\"0x1\""},
          Case{R"({"0x1": {"kind": "png", "width": 1, "height": 1, "depth": 8}})", "icons.\"0x1\""},
          Case{R"({"0xG": {"kind": "png", "width": 1, "height": 1}})", "icons.\"0xG\""},
          Case{R"({"0x1": {"kind": "png", "width": 2, "height": 1, "pixels": "##"}})",
               "icons.\"0x1\".pixels"},
          Case{R"({"0x1": {"kind": "png", "width": 2, "height": 2, "pixels": ["##"]}})",
               "icons.\"0x1\".pixels: must hold 2 rows"},
          Case{R"({"0x1": {"kind": "png", "width": 2, "height": 1, "pixels": ["##", ".."]}})",
               "icons.\"0x1\".pixels: holds more rows"},
          Case{R"({"0x1": {"kind": "png", "width": 2, "height": 1, "pixels": ["###"]}})",
               "icons.\"0x1\".pixels[0]: must be 2 pixels long"},
          Case{R"({"0x1": {"kind": "png", "width": 2, "height": 1, "pixels": ["#x"]}})",
               "icons.\"0x1\".pixels[0]: may hold only"},
          Case{R"({"0x1": {"kind": "png", "width": 2, "height": 1, "pixels": [7]}})",
               "icons.\"0x1\".pixels[0]"}}) {
        try {
            host::ResourceSet::FromJson(std::string(R"({"icons": )") + each.icons + "}");
            // This is reached only when FromJson did not throw, which turns an accepted bad
            // description into a test failure.
            ADD_FAILURE() << each.icons << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.names)) << each.icons;
        }
    }
}

TEST_F(HostArtTest, PNGArtLoadsOnlyAPNGResourceAsItStands) {
    PNGArt art;
    // Width and height come from the resource (16 x 12), not from the two scale arguments, which
    // are kept and checked in the drawing test.
    EXPECT_TRUE(art.SetRsrc(kArtPlugIn, 1000, kFalse, kFalse, 1.5, 2.0));
    EXPECT_EQ(art.GetWidth(), 16.0);
    EXPECT_EQ(art.GetHeight(), 12.0);
    struct Case {
        const char* what;
        PluginID plugin;
        uint32 id;
        bool16 hostThemes;
        bool16 hostScales;
    };
    // The first refusal runs on the art loaded above, so IsLoaded and the zero width show that a
    // failed SetRsrc also drops a picture loaded earlier. Resource 1001 is refused because its
    // kind is icon, not png. Asking for host theming or host scaling is refused too.
    for (Case each : {Case{"missing", kArtPlugIn, 1005, kFalse, kFalse},
                      Case{"an icon", kArtPlugIn, 1001, kFalse, kFalse},
                      Case{"another plug-in's", PluginID{0x1}, 1000, kFalse, kFalse},
                      Case{"themed by the host", kArtPlugIn, 1000, kTrue, kFalse},
                      Case{"scaled by the host", kArtPlugIn, 1000, kFalse, kTrue}}) {
        EXPECT_FALSE(art.SetRsrc(each.plugin, each.id, each.hostThemes, each.hostScales, 1.0, 1.0))
            << each.what;
        EXPECT_FALSE(art.IsLoaded()) << each.what;
        EXPECT_EQ(art.GetWidth(), 0.0) << each.what;
    }
}

TEST_F(HostArtTest, ArtDrawsThroughThePortWithItsMatrix) {
    host::RecordingViewPort port;
    PNGArt art;
    // With nothing loaded, Draw records no call, which is why Texts holds only two entries below.
    art.Draw(&port, PMMatrix()); // nothing loaded
    ASSERT_TRUE(art.SetRsrc(kArtPlugIn, 1000, kFalse, kFalse, 1.5, 2.0));
    PMMatrix matrix;
    matrix.Translate(2, 3);
    art.Draw(&port, matrix);
    art.DrawDisabled(&port, matrix);
    // A null port is tolerated and records nothing.
    art.Draw(nullptr, matrix);
    // The matrix is printed as its six numbers, so Translate(2, 3) on the identity shows as [1 0 0
    // 1 2 3].
    EXPECT_THAT(port.Texts(), ElementsAre("DrawArt png 0x81C20:1000 16x12 [1 0 0 1 2 3]",
                                          "DrawArtDimmed png 0x81C20:1000 16x12 [1 0 0 1 2 3]"));
    // The two scales passed to SetRsrc travel with the recorded art.
    EXPECT_EQ(port.Calls()[0].art->firstScale, 1.5);
    EXPECT_EQ(port.Calls()[0].art->secondScale, 2.0);
}

TEST_F(HostArtTest, IconHandlerLoadsAnIconResourceOrAnIconFile) {
    IconHandler icon;
    EXPECT_TRUE(icon.SetRsrc(kArtPlugIn, 1001, kFalse, kFalse, 1.0, 2.0));
    EXPECT_EQ(icon.GetWidth(), 24.0);
    EXPECT_FALSE(icon.SetRsrc(kArtPlugIn, 1000, kFalse, kFalse, 1.0, 2.0)) << "a PNG resource is no icon";

    TempFileSystemRoot root;
    // This is a real 20 x 10 PNG with four samples per pixel. The temporary root's folder "C" is
    // addressed below as the drive path C:\.
    const std::vector<uint8> png = EncodePNG(20, 10, 4, {1, 2, 3, 4});
    root.WriteFile("C/icon.png", std::string(png.begin(), png.end()));
    root.WriteFile("C/text.txt", "no picture");
    EXPECT_TRUE(icon.SetFile(IDFile(u"C:\\icon.png"), 1.0, 2.0));
    EXPECT_EQ(icon.GetWidth(), 20.0);
    EXPECT_EQ(icon.GetHeight(), 10.0);
    host::RecordingViewPort port;
    icon.Draw(&port, PMMatrix());
    // Art loaded from a file records the file path in place of the plug-in and resource ID.
    EXPECT_THAT(port.Texts(), ElementsAre("DrawArt file C:\\icon.png 20x10 [1 0 0 1 0 0]"));

    // A file that is not a PNG is refused and leaves the handler unloaded, just as a missing file
    // is refused.
    EXPECT_FALSE(icon.SetFile(IDFile(u"C:\\text.txt"), 1.0, 2.0));
    EXPECT_FALSE(icon.IsLoaded());
    EXPECT_FALSE(icon.SetFile(IDFile(u"C:\\missing.png"), 1.0, 2.0));
}

TEST_F(HostArtTest, ForgettingAPlugInDropsItsPictures) {
    // Forget removes every picture of the plug-in, so resource 1000, loaded in SetUp, can no
    // longer be found.
    host::IconTable::Forget(kArtPlugIn);
    EXPECT_FALSE(host::IconTable::Find(kArtPlugIn, 1000));
}

} // namespace
