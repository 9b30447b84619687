/*
 * Checks that WindowsToIcuPattern turns a Windows date-time pattern into an ICU pattern under an
 * edit style, and that DropAmPmIn24HourPattern cuts a trailing day-half marker from a 24-hour
 * pattern. Three parameterized suites feed ConversionCase triples to one test body. The
 * DropAmPmIn24HourPattern checks are plain tests with fixed inputs.
 */
#include "framework/formatting/WindowsToIcuPattern.h"

#include <gtest/gtest.h>

namespace {

using kx::formatting::DropAmPmIn24HourPattern;
using kx::formatting::WindowsToIcuPattern;

// The Windows pattern, the edit style handed on unchanged, and the exact ICU text expected back.
struct ConversionCase {
    const char* windows;
    uint32 editStyle;
    const char* icu;
};

class WindowsToIcuPatternTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(WindowsToIcuPatternTest, Converts) {
    const ConversionCase& c = GetParam();
    // Every case shares one test name, so the input and style are streamed into the failure
    // message to tell which one failed.
    EXPECT_EQ(WindowsToIcuPattern(c.windows, c.editStyle), c.icu) << c.windows << " style " << c.editStyle;
}

// Style 0 shortens a four-letter year to two letters and style 1 keeps it. Seconds go in both
// styles: "yyyy-MM-dd HH:mm:ss" loses ":ss" either way. Five y's and two y's pass through as they
// are.
INSTANTIATE_TEST_SUITE_P(YearsAndSeconds, WindowsToIcuPatternTest,
                         testing::Values(ConversionCase{"dd.MM.yyyy", 0, "dd.MM.yy"},
                                         ConversionCase{"dd.MM.yyyy", 1, "dd.MM.yyyy"},
                                         ConversionCase{"yyyy-MM-dd HH:mm:ss", 0, "yy-MM-dd HH:mm"},
                                         ConversionCase{"yyyy-MM-dd HH:mm:ss", 1, "yyyy-MM-dd HH:mm"},
                                         ConversionCase{"d.M.yyyyy", 0, "d.M.yyyyy"},
                                         ConversionCase{"d.M.yy", 0, "d.M.yy"},
                                         // Four in all, wherever they are.
                                         ConversionCase{"yy/M/yy", 0, "yy"},
                                         ConversionCase{"H.mm.ss", 0, "H.mm"},
                                         ConversionCase{"ss:mm", 1, "ss:mm"}));

// "tt" and "t" both become "a". Next to an H or HH hour the marker goes instead. The last case
// shows that blanks at either end are trimmed.
INSTANTIATE_TEST_SUITE_P(AmPmMarkers, WindowsToIcuPatternTest,
                         testing::Values(ConversionCase{"M/d/yyyy h:mm:ss tt", 0, "M/d/yy h:mm a"},
                                         ConversionCase{"tt h:mm:ss", 0, "a h:mm"},
                                         ConversionCase{"h:mm t", 0, "h:mm a"},
                                         // A 24-hour clock needs no marker.
                                         ConversionCase{"HH:mm tt", 0, "HH:mm"},
                                         ConversionCase{"HH:mm:ss tt", 1, "HH:mm"},
                                         ConversionCase{"  d.M.  ", 1, "d.M."}));

// "ddd" becomes "EEE" and "dddd" becomes "EEEE", while "dd" stays a day number. "gg" and "g" both
// become "G". Quoted runs, doubled quotes included, are copied through untouched.
INSTANTIATE_TEST_SUITE_P(NamesAndEras, WindowsToIcuPatternTest,
                         testing::Values(ConversionCase{"ddd d MMM", 1, "EEE d MMM"},
                                         ConversionCase{"dddd, d. MMMM yyyy", 1, "EEEE, d. MMMM yyyy"},
                                         ConversionCase{"dd/MM", 1, "dd/MM"},
                                         ConversionCase{"gg yyyy", 1, "G yyyy"},
                                         ConversionCase{"g yyyy", 0, "G yy"},
                                         // Quoted text is Windows' and ICU's alike.
                                         ConversionCase{"'ddd tt g' d", 1, "'ddd tt g' d"},
                                         ConversionCase{"'o''clock' h t", 1, "'o''clock' h a"}));

// The second argument is the marker letter of the pattern's kind: 't' for a Windows pattern, 'a'
// for an ICU one. Any whitespace before the marker, tabs and line breaks too, is cut with it.
TEST(DropAmPmIn24HourPatternTest, CutsTheMarkerOfA24HourPattern) {
    EXPECT_EQ(DropAmPmIn24HourPattern("HH:mm tt", 't'), "HH:mm");
    EXPECT_EQ(DropAmPmIn24HourPattern("H:mm \t\v\f\r\ntt", 't'), "H:mm");
    EXPECT_EQ(DropAmPmIn24HourPattern("HH:mm a", 'a'), "HH:mm");
}

TEST(DropAmPmIn24HourPatternTest, LeavesOtherPatternsAlone) {
    // A 12-hour "h" pattern keeps its marker and trailing space. A 24-hour pattern with no marker
    // keeps its trailing space, so whitespace goes only together with a cut marker.
    EXPECT_EQ(DropAmPmIn24HourPattern("h:mm tt ", 't'), "h:mm tt ");
    EXPECT_EQ(DropAmPmIn24HourPattern("HH:mm ", 't'), "HH:mm ");
    // The marker letter of the other kind of pattern is no marker.
    EXPECT_EQ(DropAmPmIn24HourPattern("HH:mm tt", 'a'), "HH:mm tt");
}

} // namespace
