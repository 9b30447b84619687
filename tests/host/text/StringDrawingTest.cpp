/*
 * Tests the string drawing helpers in StringUtils on a recording port that logs each drawing call
 * as text. PMEllipsizeString shortens text from the end so that it fits a width, never splitting a
 * surrogate pair, and reports whether it cut anything. PMDrawString and PMDrawStringRGB place one
 * line in a rectangle by alignment, centre it vertically, and wrap the drawing in a saved and
 * restored state with a colour taken from a code in the current look or given directly. Calls
 * without text, context or port draw nothing, and unknown alignments or places throw before
 * anything is drawn.
 */
#include "sdk/text/StringUtils.h"

#include "runtime/graphics/ports/RecordingViewPort.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/text/InterfaceFontInfo.h"
#include "sdk/text/PMString.h"
#include "tests/support/GraphicsHostScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr InterfaceFontInfo kNormal{kInterfaceFontNormal};
constexpr InterfaceFontInfo kLarge{kInterfaceFontLarge};

TEST(PMEllipsizeStringTest, ShortensAtTheEndToFitTheWidth) {
    struct Case {
        const char* what;
        const char16_t* text;
        InterfaceFontInfo font;
        PMReal width;
        const char16_t* shown;
        bool16 shortened;
    };
    // Advances: 6 for the normal font, 7 for the large one.
    for (Case each : {
             // At 6 per UTF-16 unit, "Anna" is 24 wide and fits 24 exactly, and 1e-9 less still
             // counts as fitting. "Annabel" is 42 wide, more than 36, so five units and the
             // ellipsis (30 plus 6) are kept. At 11.9 one unit and the ellipsis need 12, so only
             // the ellipsis is left; below 6 not even that fits. The emoji is two units. At 24,
             // "ab" plus half the pair would fit, but the pair is not split, which leaves "ab…".
             // At 30, the whole pair fits.
             Case{"fits exactly", u"Anna", kNormal, 24.0, u"Anna", kFalse},
             Case{"fits within 1e-8", u"Anna", kNormal, 24.0 - 1e-9, u"Anna", kFalse},
             Case{"one character too long", u"Annabel", kNormal, 36.0, u"Annab\u2026", kTrue},
             Case{"one character too long, large font", u"Annabel", kLarge, 42.0, u"Annab\u2026", kTrue},
             Case{"only the ellipsis fits", u"Anna", kNormal, 11.9, u"\u2026", kTrue},
             Case{"nothing fits", u"Anna", kNormal, 5.9, u"", kTrue},
             Case{"a negative width", u"Anna", kNormal, -10.0, u"", kTrue},
             Case{"a width that is no number", u"Anna", kNormal, std::nan(""), u"", kTrue},
             Case{"empty text", u"", kNormal, 0.0, u"", kFalse},
             Case{"never half a surrogate pair", u"ab\U0001F600cd", kNormal, 24.0, u"ab\u2026", kTrue},
             Case{"a whole surrogate pair", u"ab\U0001F600cd", kNormal, 30.0, u"ab\U0001F600\u2026", kTrue},
         }) {
        PMString text(each.text);
        // 2 is neither kTrue nor kFalse, so each case shows that the flag is written.
        bool16 shortened = 2;
        StringUtils::PMEllipsizeString(nullptr, each.width, text, each.font, &shortened,
                                       StringUtils::kEllipsizeAtEnd);
        EXPECT_EQ(text.GetUTF16(), std::u16string(each.shown)) << each.what;
        EXPECT_EQ(shortened, each.shortened) << each.what;
    }
}

TEST(PMEllipsizeStringTest, KeepsTheTranslationFlagsAndNeedsNoOutFlag) {
    PMString text("Annabel");
    text.SetTranslatable(kFalse);
    // 18 holds two units and the ellipsis; the null out flag is simply not written.
    StringUtils::PMEllipsizeString(nullptr, 18.0, text, kNormal, nullptr, StringUtils::kEllipsizeAtEnd);
    EXPECT_EQ(text.GetUTF8String(), "An\u2026");
    EXPECT_EQ(text.IsTranslatable(), kFalse);
}

TEST(PMEllipsizeStringTest, RefusesAPlaceItDoesNotOffer) {
    PMString text("Annabel");
    // 1 is not an offered place, so the call throws and the text stays whole.
    EXPECT_THROW(StringUtils::PMEllipsizeString(nullptr, 18.0, text, kNormal, nullptr, 1),
                 std::invalid_argument);
    EXPECT_EQ(text.GetUTF8String(), "Annabel");
}

class PMDrawStringTest : public testing::Test {
protected:
    host::RecordingViewPort mPort;
    // Built from mPort, so mPort must be declared before it.
    AGMGraphicsContextWith mContext{mPort.AsViewPort(), nullptr, nullptr};
    GraphicsHostScope mGraphics;
    // 100 wide, 20 high: a line of the normal font (9 above, 3 below the baseline) has its baseline at 33.
    const PMRect mRect{10.0, 20.0, 110.0, 40.0};
};

TEST_F(PMDrawStringTest, PlacesTheLineByTheAlignmentAndCentresItVertically) {
    struct Case {
        uint16 alignment;
        InterfaceFontInfo font;
        const char* shown;
    };
    // The rectangle is 100 wide from x 10. "Anna" is 24 wide, so alignment 5 starts at 10,
    // alignment 6 at 10 plus (100 minus 24) halved, which is 48, and alignment 7 at 110 minus 24,
    // which is 86. In the large font "Anna" is 28 wide, so it starts at 82.
    for (Case each : {Case{5, kNormal, "ShowText 10 33 font 263 \"Anna\""},
                      Case{6, kNormal, "ShowText 48 33 font 263 \"Anna\""},
                      Case{7, kNormal, "ShowText 86 33 font 263 \"Anna\""},
                      Case{7, kLarge, "ShowText 82 33 font 265 \"Anna\""}}) {
        mPort.Clear();
        StringUtils::PMDrawString(&mContext, mRect, each.alignment, PMString("Anna"), each.font, 55, 0, 1, 0);
        EXPECT_THAT(mPort.Texts(), ElementsAre("SaveState", "SetRGBColor 0 0 0", each.shown, "RestoreState"))
            << each.alignment;
    }
    // The port holds no references once the drawing calls return.
    EXPECT_EQ(mPort.References(), 0);
}

TEST_F(PMDrawStringTest, DrawsInTheColourOfTheCodeInTheCurrentLook) {
    // In the default look code 17 draws white. After SetUIBright(false), code 0 draws white and
    // code 9999 draws black.
    StringUtils::PMDrawString(&mContext, mRect, 5, PMString("A"), kNormal, 17, 0, 1, 0);
    mGraphics.SetUIBright(false);
    StringUtils::PMDrawString(&mContext, mRect, 5, PMString("A"), kNormal, 0, 0, 1, 0);
    StringUtils::PMDrawString(&mContext, mRect, 5, PMString("A"), kNormal, 9999, 0, 1, 0);
    EXPECT_THAT(mPort.Texts(),
                ElementsAre("SaveState", "SetRGBColor 1 1 1", "ShowText 10 33 font 263 \"A\"", "RestoreState",
                            "SaveState", "SetRGBColor 1 1 1", "ShowText 10 33 font 263 \"A\"", "RestoreState",
                            "SaveState", "SetRGBColor 0 0 0", "ShowText 10 33 font 263 \"A\"",
                            "RestoreState"));
}

TEST_F(PMDrawStringTest, DrawsInAGivenColour) {
    // "Ann" is 18 wide, so centring puts it at 10 plus (100 minus 18) halved, which is 51.
    StringUtils::PMDrawStringRGB(&mContext, mRect, 6, PMString("Ann"), kNormal, PMRGBColor{0.4, 0.7, 1.0}, 0,
                                 1, 0, 1);
    EXPECT_THAT(mPort.Texts(), ElementsAre("SaveState", "SetRGBColor 0.4 0.7 1",
                                           "ShowText 51 33 font 263 \"Ann\"", "RestoreState"));
}

TEST_F(PMDrawStringTest, DrawsNothingWithoutTextContextOrPort) {
    host::RecordingViewPort withoutPort(false);
    AGMGraphicsContextWith cannotDraw(withoutPort.AsViewPort(), nullptr, nullptr);
    // Empty text, a null context and a context whose port cannot draw each return without logging
    // anything.
    StringUtils::PMDrawString(&mContext, mRect, 5, PMString(""), kNormal, 55, 0, 1, 0);
    StringUtils::PMDrawString(nullptr, mRect, 5, PMString("A"), kNormal, 55, 0, 1, 0);
    StringUtils::PMDrawString(&cannotDraw, mRect, 5, PMString("A"), kNormal, 55, 0, 1, 0);
    EXPECT_THAT(mPort.Texts(), IsEmpty());
    EXPECT_THAT(withoutPort.Texts(), IsEmpty());
    EXPECT_EQ(withoutPort.References(), 0);
}

TEST_F(PMDrawStringTest, RefusesAnAlignmentItDoesNotKnow) {
    // 4 and 8 lie just outside the alignments 5 to 7 that the other tests use.
    for (uint16 alignment : {uint16{4}, uint16{8}}) {
        EXPECT_THROW(
            StringUtils::PMDrawString(&mContext, mRect, alignment, PMString("A"), kNormal, 55, 0, 1, 0),
            std::invalid_argument)
            << alignment;
    }
    EXPECT_THAT(mPort.Texts(), IsEmpty());
}

} // namespace
