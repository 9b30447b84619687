#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMReal.h"

#include <string>

class IGraphicsContext;
class PMRect;
class PMString;
class WideString;
struct InterfaceFontInfo;
struct PMRGBColor;

namespace StringUtils {
HOST_API void ConvertWideStringToUTF8(const WideString& source, std::string& destination);
HOST_API void ConvertUTF8RangeToWideString(const char* begin, const char* end, WideString& destination);

// Text drawing. The host measures text by the interface font alone: every UTF-16 unit is the font's
// fixed advance wide and a line is the font's ascent plus descent high (the numbers are in
// docs/host-ui.md, "Drawing").
//
// Draws the text as one line into the rectangle: placed by the alignment (5 left, 6 centred, 7 right;
// another value throws std::invalid_argument), its line centred vertically, in the colour of the host's
// interface colour code (the table of IUIColorTable; black for a code without a colour), in a saved
// graphics state of the context's port. The text is neither shortened nor clipped: PMEllipsizeString
// shortens it first. Nothing is drawn without a context, a graphics port or any text. The three options
// after the colour belong to the host's drawing that the stand-in does not model; they change nothing.
HOST_API void PMDrawString(IGraphicsContext* gc, const PMRect& rect, uint16 alignment, const PMString& text,
                           const InterfaceFontInfo& font, int32 colorCode, int32 option1, int32 option2,
                           int32 option3);
// The same in the colour given. The stand-in draws every text with the same anti-aliasing, whatever the
// policy.
HOST_API void PMDrawStringRGB(IGraphicsContext* gc, const PMRect& rect, uint16 alignment,
                              const PMString& text, const InterfaceFontInfo& font, const PMRGBColor& color,
                              int32 option1, int32 option2, int32 option3, int32 antiAliasPolicy);

// Where PMEllipsizeString shortens a text; the end is the only place the host offers.
inline constexpr int32 kEllipsizeAtEnd = 0;
// Shortens the text in place to fit the width (within 1e-8): a text that fits stays as it is; a longer one
// keeps as many of its first UTF-16 units as fit beside an ellipsis "…" (never half a surrogate pair),
// the ellipsis alone when no unit fits beside it, and nothing when not even the ellipsis fits. Reports
// through oShortened (when not null) whether it changed the text. The context is not needed to measure.
// A place other than kEllipsizeAtEnd throws std::invalid_argument.
HOST_API void PMEllipsizeString(IGraphicsContext* gc, PMReal width, PMString& ioText,
                                const InterfaceFontInfo& font, bool16* oShortened, int32 place);
} // namespace StringUtils
