// The bare numbers that go with '*IMG' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/SCImagePainter.h"

#include "framework/failure/BugAlert.h"
#include "framework/files/PCFile.h"
#include "framework/frame/PlugInState.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "framework/widgets/CellAlignment.h"
#include "framework/widgets/DecodeImageStream.h"
#include "framework/widgets/DrawPlaceholderFrame.h"
#include "framework/widgets/QueryGraphicsPort.h"
#include "sdk/files/StreamUtil.h"
#include "sdk/graphics/IGraphicsContext.h"
#include "sdk/graphics/PNGArt.h"
#include "sdk/graphics/ViewScale.h"

#include <cmath>

namespace {

constexpr FileTag kImagePainterTag = MakeFileTag("*IMG");

// Up to the next whole number for a positive fraction; any other value is cut to its integer part.
double RoundUp(double iValue) {
    const double whole = std::trunc(iValue);
    // Examples: 2.3 gives 3, 2.0 stays 2, and -2.3 gives -2.
    return iValue > 0.0 && whole != iValue ? whole + 1.0 : whole;
}

} // namespace

SCImagePainter::SCImagePainter(uint32 iResourceID) : mResourceID(iResourceID) {}

SCImagePainter::SCImagePainter(const SCPath& iImageFile, const PMRect& iDecodeFrame)
    : mImageFile(iImageFile), mDecodeFrame(iDecodeFrame) {}

void SCImagePainter::DrawInContext(const IGraphicsContext* iContextP, const PMRect& iFrame, uint16 iAlignment,
                                   uint32 iState, float iResourceScale) {
    InterfacePtr<IGraphicsPort> port = QueryGraphicsPort(iContextP);
    if (!port)
        FailBug(kImagePainterTag, 721);
    const auto viewScale = static_cast<float>(ID::os_utils::GetViewScaleFactorReal(iContextP->GetView()));
    Draw(port.get(), iFrame, static_cast<int16>(iAlignment), iState, iResourceScale, viewScale);
}

void SCImagePainter::Draw(IGraphicsPort* iGPortP, const PMRect& iFrame, int16 iAlignment, uint32 iState,
                          float iResourceScale, float iViewScale) {
    if (!iGPortP)
        SCArgCheckFailed(kImagePainterTag, 610, "iGPortP != NULL");
    // saved is true only while SaveState has run without its matching RestoreState, so the catch
    // restores only a state that was pushed.
    bool saved = false;
    try {
        // A file that does not exist or opens no stream draws the placeholder before any port
        // state is saved.
        if (!mLoaded && !mImageFile.IsEmpty()) {
            LoadFile();
            if (!mLoaded) {
                DrawPlaceholderFrame(iGPortP, iFrame);
                return;
            }
        }
        iGPortP->SaveState();
        saved = true;
        // Decoded pixels come first; a file painter whose decode gave no pixels has resource ID 0
        // and so draws the placeholder.
        if (mPixels)
            DrawDecodedImage(iGPortP, iFrame, iAlignment, iResourceScale);
        else if (mResourceID != 0)
            DrawResource(iGPortP, iFrame, iAlignment, iState, iResourceScale, iViewScale);
        else
            DrawPlaceholderFrame(iGPortP, iFrame);
        // saved is cleared before RestoreState, so a throw from RestoreState itself does not lead
        // to a second restore in the catch.
        saved = false;
        iGPortP->RestoreState();
    } catch (...) {
        try {
            if (saved)
                iGPortP->RestoreState();
        } catch (...) {
        }
    }
}

double SCImagePainter::FitScale(double iWidth, double iHeight, const PMRect& iFrame) {
    // Within the tolerance a picture counts as fitting. Example: 200 by 100 in a 100 by 100 frame
    // overflows in width; the ratios 0.5 and 1.0 give 0.5.
    if (!(iWidth - kCoordinateTolerance > iFrame.Width() || iHeight - kCoordinateTolerance > iFrame.Height()))
        return 1.0;
    const double widthRatio = iFrame.Width() / iWidth;
    const double heightRatio = iFrame.Height() / iHeight;
    // The smaller ratio wins; the height ratio is kept unless it exceeds the width ratio by more
    // than the tolerance.
    return heightRatio - kCoordinateTolerance > widthRatio ? widthRatio : heightRatio;
}

PMPoint SCImagePainter::AlignInFrame(double iScale, double iWidth, double iHeight, const PMRect& iFrame,
                                     int16 iAlignment) {
    // The drawn size is rounded up: scale 0.5 on 201 gives 101, and centring that in a 150-wide
    // frame at left 0 gives x 25.
    const double width = RoundUp(iScale * iWidth);
    const double height = RoundUp(iScale * iHeight);
    double x = 0.0;
    switch (iAlignment) {
    case kAlignLeft:
        x = iFrame.Left();
        break;
    case kAlignCenter:
        x = iFrame.Left() + RoundUp((iFrame.Width() - width) * 0.5);
        break;
    case kAlignRight:
        // Right alignment leaves one unit before the right edge: right 100 and width 40 give x 59.
        x = iFrame.Right() - width - 1.0;
        break;
    default:
        return PMPoint();
    }
    return PMPoint(x, iFrame.Top() + RoundUp((iFrame.Height() - height) * 0.5));
}

void SCImagePainter::LoadFile() {
    PCFile file(mImageFile.GetText());
    if (!file.Exists())
        return;
    std::unique_ptr<IPMStream> stream = file.CreateReadStream(StreamUtil::kOpenIn);
    if (!stream)
        return;
    const bool hasTarget = std::abs(mDecodeFrame.Width()) >= kCoordinateTolerance;
    mPixels = DecodeImageStream(stream.get(), hasTarget ? &mDecodeFrame : nullptr, mImage);
    // mLoaded is set once a stream has opened, even when decoding gave no pixels, so such a file
    // is not read again.
    mLoaded = true;
}

void SCImagePainter::DrawDecodedImage(IGraphicsPort* iGPortP, const PMRect& iFrame, int16 iAlignment,
                                      float iResourceScale) {
    const double width = mImage.width;
    const double height = mImage.height;
    double scale = FitScale(width, height, iFrame);
    const PMPoint at = AlignInFrame(scale, width, height, iFrame, iAlignment);
    // Fit and alignment use the image's own size; only the matrix scale is divided by a resource
    // scale above 1.
    if (iResourceScale > 1.0f)
        scale /= iResourceScale;
    PMMatrix matrix;
    matrix.Scale(scale, scale);
    matrix.Translate(at);
    iGPortP->DrawImage(mImage, matrix);
}

void SCImagePainter::DrawResource(IGraphicsPort* iGPortP, const PMRect& iFrame, int16 iAlignment,
                                  uint32 iState, float iResourceScale, float iViewScale) {
    PNGArt art;
    if (!art.SetRsrc(kOwnPlugInID, mResourceID, kFalse, kFalse, iViewScale, iResourceScale)) {
        DrawPlaceholderFrame(iGPortP, iFrame);
        return;
    }
    double width = art.GetWidth();
    double height = art.GetHeight();
    // Sizes are brought to frame units before fitting: a 64-wide picture at resource scale 2
    // counts as 32.
    if (iResourceScale > 1.0f) {
        width /= iResourceScale;
        height /= iResourceScale;
    }
    double scale = FitScale(width, height, iFrame);
    PMPoint at = AlignInFrame(scale, width, height, iFrame, iAlignment);
    // The aligned corner is multiplied by resource scale over view scale: 2 over 1 doubles it, and
    // equal scales leave it unchanged.
    const double toPort = static_cast<double>(iResourceScale) / iViewScale;
    at = PMPoint(at.X() * toPort, at.Y() * toPort);
    // A picture at resource scale 2 fitted at 1.0 is thus drawn with matrix scale 0.5.
    if (iResourceScale > 1.0f)
        scale /= iResourceScale;
    PMMatrix matrix;
    matrix.Scale(scale, scale);
    matrix.Translate(at);
    // States other than 1 and 0 draw nothing, though Draw still saves and restores the port's
    // state around the call.
    if (iState == 1)
        art.Draw(iGPortP, matrix);
    else if (iState == 0)
        art.DrawDisabled(iGPortP, matrix);
}
