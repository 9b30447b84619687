/*
 * Draws one line of cell text: the text is translated, inset, cut to the inset width with an
 * ellipsis, then drawn either in a host interface colour chosen from the enabled and selected
 * flags or in a given RGB colour, lightened when disabled. The WideString overload marks its text
 * untranslatable and takes the interface colour path.
 */
#include "listbox/painters/CellTextPainter.h"

#include "framework/failure/FailThrow.h"
#include "framework/text/KeyStrings.h"
#include "listbox/painters/CellPainterChecks.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/session/ISession.h"
#include "sdk/text/IInterfaceFontProvider.h"
#include "sdk/text/StringUtils.h"
#include "sdk/text/WideString.h"

namespace {

constexpr PMReal kTextInsetLeft = 3.0;
constexpr PMReal kTextInsetRight = 1.0;
// How far a disabled row's own colour stays from white.
constexpr PMReal kDisabledColorShare = 0.6;

// The host's interface colour codes of a cell's text.
constexpr int32 kPressedTitleTextColor = 0;
constexpr int32 kDisabledTextColor = 15;
constexpr int32 kSelectedRowTextColor = 17;
constexpr int32 kOrdinaryTextColor = 55;

// The selected flag of a pressed title.
constexpr uint16 kSelectedTitle = 2;

// The first options the host's text drawing takes; they stay as the host's list cells use them.
constexpr int32 kDrawOption1 = 0;
constexpr int32 kDrawOption2 = 1;
constexpr int32 kDrawOption3 = 0;
constexpr int32 kAntiAliasPolicy = 1;

InterfaceFontInfo CellFont(uint16 iEnlargedRows) {
    const InterfacePtr<IInterfaceFontProvider> fonts(GetExecutionContextSession());
    if (!fonts)
        SCAbortSilently();
    return fonts->GetInterfaceFontInfo(iEnlargedRows != 0 ? kInterfaceFontLarge : kInterfaceFontNormal);
}

int32 TextColorCode(uint16 iEnabled, uint16 iSelected) {
    // Disabled is tested first, so a disabled selected row still gets the disabled colour; any
    // selected value other than 1 or 2 gives ordinary text.
    if (iEnabled == 0)
        return kDisabledTextColor;
    if (iSelected == kSelectedTitle)
        return kPressedTitleTextColor;
    return iSelected == 1 ? kSelectedRowTextColor : kOrdinaryTextColor;
}

PMReal Lightened(PMReal iComponent) {
    // Moves the component toward 1: 0 becomes 0.4, 0.5 becomes 0.7 and 1 stays 1.
    return 1.0 - (1.0 - iComponent) * kDisabledColorShare;
}

} // namespace

void DrawCellText(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, const PMString& iText,
                  uint16 iAlignment, uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows,
                  const PMRGBColor* iColorP) {
    CheckGraphicsContextArgument(iGraphicsContextP, 959);
    CheckAlignmentArgument(iAlignment, 965);
    PMString text(iText);
    // Translating comes before the empty test, so a key whose translation is empty draws nothing.
    text.Translate();
    if (text.IsEmpty())
        return;
    PMRect textRect(iCell);
    // Example: a cell from 10 to 110 leaves text from 13 to 109, 96 wide, which is the width the
    // ellipsis fits.
    textRect.Left(textRect.Left() + kTextInsetLeft);
    textRect.Right(textRect.Right() - kTextInsetRight);
    const InterfaceFontInfo font = CellFont(iEnlargedRows);
    // Shortens text in place, so the string drawn below is the shortened one.
    StringUtils::PMEllipsizeString(iGraphicsContextP, textRect.Width(), text, font, nullptr,
                                   StringUtils::kEllipsizeAtEnd);
    if (!iColorP) {
        StringUtils::PMDrawString(iGraphicsContextP, textRect, iAlignment, text, font,
                                  TextColorCode(iEnabled, iSelected), kDrawOption1, kDrawOption2,
                                  kDrawOption3);
        return;
    }
    PMRGBColor color = *iColorP;
    if (iEnabled == 0)
        color = {Lightened(color.red), Lightened(color.green), Lightened(color.blue)};
    StringUtils::PMDrawStringRGB(iGraphicsContextP, textRect, iAlignment, text, font, color, kDrawOption1,
                                 kDrawOption2, kDrawOption3, kAntiAliasPolicy);
}

void DrawCellText(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, const WideString& iText,
                  uint16 iAlignment, uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows) {
    // No colour is passed, so the plain text takes the interface colours of the row's state.
    DrawCellText(iGraphicsContextP, iCell, MakeUntranslatable(iText), iAlignment, iEnabled, iSelected,
                 iEnlargedRows);
}
