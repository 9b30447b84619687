// The bare numbers that go with 'SVIM' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/SCIconPainter.h"

#include "framework/failure/BugAlert.h"
#include "framework/frame/PlugInState.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "framework/widgets/DrawPlaceholderFrame.h"
#include "framework/widgets/QueryGraphicsPort.h"
#include "sdk/graphics/DVUtils.h"
#include "sdk/graphics/PMMatrix.h"
#include "sdk/graphics/PMRect.h"

namespace {

constexpr FileTag kIconPainterTag = MakeFileTag("SVIM");
// An icon resource's dark variant is the next ID.
constexpr uint32 kDarkIconOffset = 1;
// The icon's representations to load: 1x and 2x.
constexpr PMReal kSmallestScale = 1.0;
constexpr PMReal kLargestScale = 2.0;

enum IconAlignment : uint32 { kIconLeft = 1, kIconCenter = 2, kIconRight = 3 };

} // namespace

SCIconPainter::SCIconPainter(uint32 iResourceID) : mResourceID(iResourceID) {}

SCIconPainter::SCIconPainter(const SCPath& iIconFile) : mIconFile(iIconFile) {}

void SCIconPainter::DrawInContext(const IGraphicsContext* iContextP, const PMRect& iFrame, bool iEnabled,
                                  uint32 iAlignment) {
    InterfacePtr<IGraphicsPort> port = QueryGraphicsPort(iContextP);
    if (!port)
        FailBug(kIconPainterTag, 153);
    Draw(port.get(), iFrame, iEnabled, iAlignment);
}

void SCIconPainter::Draw(IGraphicsPort* iPortP, const PMRect& iFrame, bool iEnabled, uint32 iAlignment) {
    Load();
    if (!iPortP)
        return;
    if (!mIconHandler.IsLoaded()) {
        DrawPlaceholderFrame(iPortP, iFrame);
        return;
    }
    const double iconWidth = mIconHandler.GetWidth();
    const double iconHeight = mIconHandler.GetHeight();
    const double widthRatio = iFrame.Width() / iconWidth;
    const double heightRatio = iFrame.Height() / iconHeight;
    double scale = heightRatio < widthRatio - kCoordinateTolerance ? heightRatio : widthRatio;
    if (scale > 1.0 + kCoordinateTolerance)
        scale = 1.0;
    PMMatrix matrix;
    matrix.Scale(scale, scale);

    // Placed by the size it is drawn at: a shrunk icon stays inside its frame.
    const double drawnWidth = iconWidth * scale;
    const double drawnHeight = iconHeight * scale;
    const double y = iFrame.Top() + (iFrame.Height() - drawnHeight) * 0.5;
    double x = 0.0;
    switch (iAlignment == 0 ? kIconLeft : iAlignment) {
    case kIconLeft:
        x = iFrame.Left();
        break;
    case kIconCenter:
        x = iFrame.Left() + (iFrame.Width() - drawnWidth) * 0.5;
        break;
    case kIconRight:
        x = iFrame.Right() - drawnWidth;
        break;
    default:
        break;
    }
    matrix.Translate(x, y);
    if (iEnabled)
        mIconHandler.Draw(iPortP, matrix);
    else
        mIconHandler.DrawDisabled(iPortP, matrix);
}

void SCIconPainter::Load() {
    if (mLoaded)
        return;
    if (mResourceID != 0) {
        const uint32 resourceID =
            dv_utils::IsUIInterfaceBright() ? mResourceID : mResourceID + kDarkIconOffset;
        mIconHandler.SetRsrc(kOwnPlugInID, resourceID, kFalse, kFalse, kSmallestScale, kLargestScale);
        mLoaded = true;
    } else if (!mIconFile.IsEmpty()) {
        IDFile file;
        mIconFile.ToIDFile(&file);
        mIconHandler.SetFile(file, kSmallestScale, kLargestScale);
        mLoaded = true;
    }
}
