/*
 * Tests the two cell fill painters. FillCellRGB takes a colour and a gray directly, and
 * FillCellColor takes a colour object. Both fill the box in the colour and stroke it in the gray
 * inside one saved graphics state. The fixture records the port's calls as strings, and each case
 * compares them in order. The remaining tests check the failure code and the alerts when the
 * context is null or has no port.
 */
#include "listbox/painters/CellFillPainters.h"

#include "runtime/database/Documents.h"
#include "runtime/graphics/colors/HostColorData.h"
#include "sdk/database/IDataBase.h"
#include "sdk/document/IDocument.h"
#include "sdk/graphics/PMRect.h"
#include "tests/listbox/CellPainterFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The box whose edges appear as 3 5 11 13 in every recorded fill and stroke.
const PMRect kBox(3, 5, 11, 13);

// Adds a document opened on demand, so that colour objects can be created in its database.
class CellFillPaintersTest : public CellPainterFixture {
protected:
    // A colour object of an open document, reached by its UID as a content reaches an article's colour.
    InterfacePtr<IColorData> ColorObject(int32 iColorSpace, std::vector<PMReal> iComponents) {
        // Only the first call opens a document; its database is kept and reused for later objects
        // in the same test.
        if (!mDataBase)
            mDataBase = TheHost().OpenDocuments().Open()->GetDocDataBase();
        // Creates the colour in the database, then instantiates it by its UID, which is the form
        // the painter receives.
        const UID uid = host::HostColorData::Create(mDataBase, iColorSpace, std::move(iComponents));
        return InterfacePtr<IColorData>(
            static_cast<IColorData*>(mDataBase->Instantiate(uid, IColorData::kDefaultIID)));
    }

private:
    IDataBase* mDataBase = nullptr;
};

TEST_F(CellFillPaintersTest, NegativeValuesLeaveTheFillOrTheOutlineOut) {
    struct Case {
        const char* what;
        PMRGBColor color;
        PMReal gray;
        std::vector<std::string> drawn;
    };
    // A colour component or the gray still counts down to -1e-8. Any value below that drops the
    // fill or the outline. When both are dropped, nothing is recorded, not even the saved state.
    const std::vector<Case> cases{
        {"both",
         {0.25, 0.5, 1.0},
         0.0,
         {"SaveState", "SetRGBColor 0.25 0.5 1", "FillRect 3 5 11 13", "SetGray 0", "StrokeRect 3 5 11 13",
          "RestoreState"}},
        {"the fill alone",
         {0.25, 0.5, 1.0},
         -1.0,
         {"SaveState", "SetRGBColor 0.25 0.5 1", "FillRect 3 5 11 13", "RestoreState"}},
        {"the outline alone",
         {-1.0, -1.0, -1.0},
         0.5,
         {"SaveState", "SetGray 0.5", "StrokeRect 3 5 11 13", "RestoreState"}},
        {"one component below -1e-8 leaves the fill out",
         {0.5, -0.1, 0.5},
         0.0,
         {"SaveState", "SetGray 0", "StrokeRect 3 5 11 13", "RestoreState"}},
        {"exactly -1e-8 still counts",
         {-1e-8, 0.0, 0.0},
         -1e-8,
         {"SaveState", "SetRGBColor -1e-08 0 0", "FillRect 3 5 11 13", "SetGray -1e-08",
          "StrokeRect 3 5 11 13", "RestoreState"}},
        {"neither", {-1.0, -1.0, -1.0}, -1.0, {}},
    };
    for (const Case& each : cases) {
        // Clearing the port before each case limits each comparison to the calls of a single fill.
        Port().Clear();
        FillCellRGB(&mContext, kBox, each.color, each.gray);
        EXPECT_THAT(Drawn(), ElementsAreArray(each.drawn)) << each.what;
    }
}

TEST_F(CellFillPaintersTest, WithNothingToPaintThePortIsNotEvenAskedFor) {
    // A portless context ends the painting once its port is asked for (see the test below).
    // kSuccess here therefore shows that, with nothing to draw, the painter returns before it
    // reaches for the port.
    const Failure failure = FailureOf([&] {
        FillCellRGB(&mPortlessContext, kBox, {-1.0, -1.0, -1.0}, -1.0);
    });
    EXPECT_EQ(failure.code, kSuccess);
}

TEST_F(CellFillPaintersTest, OnlyAnRGBColourObjectFillsTheBox) {
    struct Case {
        const char* what;
        InterfacePtr<IColorData> color;
        std::vector<std::string> drawn;
    };
    const std::vector<std::string> outlineAlone{"SaveState", "SetGray 0", "StrokeRect 3 5 11 13",
                                                "RestoreState"};
    // Only an RGB colour object with at least three components fills the box, and components past
    // the third are ignored. Another colour space, too few components or a null object leaves only
    // the outline.
    const std::vector<Case> cases{
        {"an RGB colour",
         ColorObject(kColorSpaceRGB, {0.25, 0.5, 1.0}),
         {"SaveState", "SetRGBColor 0.25 0.5 1", "FillRect 3 5 11 13", "SetGray 0", "StrokeRect 3 5 11 13",
          "RestoreState"}},
        {"the first three components",
         ColorObject(kColorSpaceRGB, {0.25, 0.5, 1.0, 0.75}),
         {"SaveState", "SetRGBColor 0.25 0.5 1", "FillRect 3 5 11 13", "SetGray 0", "StrokeRect 3 5 11 13",
          "RestoreState"}},
        {"another colour space", ColorObject(4, {0.1, 0.2, 0.3, 0.4}), outlineAlone},
        {"an RGB colour of two components", ColorObject(kColorSpaceRGB, {0.25, 0.5}), outlineAlone},
        {"no colour object", InterfacePtr<IColorData>(), outlineAlone},
    };
    for (const Case& each : cases) {
        Port().Clear();
        // The gray 0 always strokes, so the cases differ only in whether a fill comes first.
        FillCellColor(&mContext, kBox, each.color.get(), 0.0);
        EXPECT_THAT(Drawn(), ElementsAreArray(each.drawn)) << each.what;
    }
}

TEST_F(CellFillPaintersTest, AContextWithoutAPortEndsThePaintingSilently) {
    // Unary plus turns each capture-free lambda into a function pointer, so that both share one
    // type in the braced list.
    for (auto fill : {+[](IGraphicsContext* iContextP) {
                          FillCellRGB(iContextP, kBox, {0.0, 0.0, 0.0}, -1.0);
                      },
                      +[](IGraphicsContext* iContextP) { FillCellColor(iContextP, kBox, nullptr, 0.0); }}) {
        const Failure failure = FailureOf([&] { fill(&mPortlessContext); });
        // When the context has no port, both painters end with the silent failure code and raise
        // no alert.
        EXPECT_EQ(failure.code, SCSilentFailCode);
        EXPECT_TRUE(failure.alerts.empty());
    }
}

TEST_F(CellFillPaintersTest, AMissingContextIsAFailedArgumentCheck) {
    // A null context fails an argument check before anything is drawn. The code is silent, and
    // exactly one alert names the check with kNeedsContext.
    Failure failure = FailureOf([] { FillCellRGB(nullptr, kBox, {-1.0, -1.0, -1.0}, -1.0); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(306, kNeedsContext)));
    failure = FailureOf([] { FillCellColor(nullptr, kBox, nullptr, -1.0); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(349, kNeedsContext)));
}

} // namespace
