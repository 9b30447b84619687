/*
 * Records each graphics-port call in order as a GraphicsCall and draws nothing. Most calls go
 * through Record with a name and their numbers. ShowText, DrawImage and DrawArt fill the text,
 * image, art and matrix fields directly. Texts renders the list as strings for comparison, Clear
 * empties it, and SaveState and RestoreState also move the save depth.
 */
#include "runtime/graphics/ports/RecordingViewPort.h"

#include "runtime/graphics/regions/LiveRegions.h"
#include "sdk/text/PMString.h"

#include <utility>

namespace host {

namespace {

// The edges come in the order left, top, right, bottom, which is how rectangles appear among the
// recorded numbers.
std::vector<PMReal> Edges(const PMRect& rect) {
    return {rect.Left(), rect.Top(), rect.Right(), rect.Bottom()};
}

} // namespace

std::vector<std::string> RecordingViewPort::Texts() const {
    std::vector<std::string> texts;
    for (const GraphicsCall& each : mCalls)
        texts.push_back(each.ToString());
    return texts;
}

void RecordingViewPort::Record(std::string operation, std::vector<PMReal> numbers) {
    // The image, art, matrix and text fields stay empty for these plain calls.
    mCalls.push_back(GraphicsCall{std::move(operation), std::move(numbers), {}, {}, {}, {}});
}

void RecordingViewPort::SaveState() {
    ++mSavedStates;
    Record("SaveState");
}

void RecordingViewPort::RestoreState() {
    // The depth can fall below zero, so a restore without a save shows up as a negative count.
    --mSavedStates;
    Record("RestoreState");
}

void RecordingViewPort::SetRGBColor(PMReal red, PMReal green, PMReal blue) {
    Record("SetRGBColor", {red, green, blue});
}

void RecordingViewPort::SetGray(PMReal gray) {
    Record("SetGray", {gray});
}

void RecordingViewPort::SetLineWidth(PMReal width) {
    Record("SetLineWidth", {width});
}

void RecordingViewPort::FillRect(const PMRect& rect) {
    Record("FillRect", Edges(rect));
}

void RecordingViewPort::StrokeRect(const PMRect& rect) {
    Record("StrokeRect", Edges(rect));
}

void RecordingViewPort::NewPath() {
    Record("NewPath");
}

void RecordingViewPort::MoveTo(PMReal x, PMReal y) {
    Record("MoveTo", {x, y});
}

void RecordingViewPort::LineTo(PMReal x, PMReal y) {
    Record("LineTo", {x, y});
}

void RecordingViewPort::Stroke() {
    Record("Stroke");
}

void RecordingViewPort::ShowText(PMReal x, PMReal y, const PMString& text, const InterfaceFontInfo& font) {
    // The position is kept as numbers, and the font's ID and the text, as UTF-8, as the shown
    // text.
    mCalls.push_back(
        GraphicsCall{"ShowText", {x, y}, {}, {}, {}, ShownText{font.fontID, text.GetUTF8String()}});
}

void RecordingViewPort::DrawImage(const ImageRecord& image, const PMMatrix& matrix) {
    mCalls.push_back(GraphicsCall{"DrawImage", {}, image, {}, matrix, {}});
}

void RecordingViewPort::DrawArt(const HostArt& art, const PMMatrix& matrix, bool16 dimmed) {
    // Dimming goes into the operation's name rather than into a number.
    mCalls.push_back(GraphicsCall{dimmed ? "DrawArtDimmed" : "DrawArt", {}, {}, art, matrix, {}});
}

void RecordingViewPort::PlaceView(const PMPoint& contentOrigin, HRGN clip) {
    std::vector<PMReal> numbers{contentOrigin.X(), contentOrigin.Y()};
    // An empty area (a clip that is not a live region) records only the origin, as in "PlaceView
    // 30 40".
    const RectangleList area = RegionArea(clip);
    for (const RECT& each : area.Rectangles())
        numbers.insert(numbers.end(),
                       {PMReal(each.left), PMReal(each.top), PMReal(each.right), PMReal(each.bottom)});
    Record("PlaceView", std::move(numbers));
}

} // namespace host
