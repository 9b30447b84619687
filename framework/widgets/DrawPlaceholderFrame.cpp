/*
 * Strokes the placeholder inside one save and restore of the port's state. The outline and each
 * diagonal are stroked as separate paths, and any exception is swallowed after the state is put
 * back.
 */
#include "framework/widgets/DrawPlaceholderFrame.h"

#include "sdk/graphics/IGraphicsPort.h"

void DrawPlaceholderFrame(IGraphicsPort* iPortP, const PMRect& iFrame) {
    if (!iPortP)
        return;
    // This flag is set only after SaveState returns, so a throw from SaveState never leads to a
    // restore without a save.
    bool saved = false;
    try {
        iPortP->SaveState();
        saved = true;
        iPortP->SetRGBColor(0.0, 0.0, 0.0);
        iPortP->SetLineWidth(1.0);
        iPortP->StrokeRect(iFrame);
        iPortP->NewPath();
        iPortP->MoveTo(iFrame.Left(), iFrame.Top());
        iPortP->LineTo(iFrame.Right(), iFrame.Bottom());
        iPortP->Stroke();
        iPortP->NewPath();
        iPortP->MoveTo(iFrame.Right(), iFrame.Top());
        iPortP->LineTo(iFrame.Left(), iFrame.Bottom());
        iPortP->Stroke();
        // The flag is cleared before the restore, so a throw from RestoreState itself is not
        // followed by a second restore in the handler.
        saved = false;
        iPortP->RestoreState();
    } catch (...) {
        try {
            if (saved)
                iPortP->RestoreState();
        } catch (...) {
        }
    }
}
