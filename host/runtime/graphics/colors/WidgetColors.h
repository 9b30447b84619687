#pragma once

#include "sdk/graphics/PMReal.h"

namespace host {

// The greys of the host's own widgets in the UI's current look (host::SetUIBright), each a level / 255.
// Their texts and marks take the interface colours of ordinary (55) and disabled (15) text.
struct WidgetColors {
    // Panels, and the ground of every widget; utility 1664's ordinary widget background.
    PMReal background;
    // Inside a check box or a drop-down.
    PMReal field;
    // A button, and a button that is on.
    PMReal face;
    PMReal pressedFace;
    // The outline of a box, and of a disabled one.
    PMReal frame;
    PMReal dimmedFrame;
    // A scroll bar's track and its thumb, and the thumb of a disabled bar.
    PMReal track;
    PMReal thumb;
    PMReal dimmedThumb;
};

const WidgetColors& CurrentWidgetColors();

} // namespace host
