/*
 * Paints views into a picture through cairo. Every drawing call goes to a recording surface the
 * size of the picture, which WritePNG and WriteSVG later replay onto an image or SVG surface. The
 * port keeps its own stack of graphics states (colour, line width, path) and hands the colour to
 * cairo only when a call paints. Cairo's own state therefore holds just the placement from
 * PlaceView and short saves around transforms. The constructor paints the sentinel everywhere and
 * measures the monospace face once, so ShowText can scale the face to each font's advance. Errors
 * from the drawing calls are checked when a picture is written.
 */
#include "runtime/graphics/ports/PicturePort.h"

#include "runtime/graphics/icons/IconTable.h"
#include "runtime/graphics/regions/LiveRegions.h"
#include "runtime/text/TextMetrics.h"
#include "runtime/text/UnicodeConversion.h"
#include "sdk/text/PMString.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <unicode/utf16.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

namespace {

constexpr int32 kLargestPictureSide = 32767;
constexpr const char* kMonospaceFace = "DejaVu Sans Mono";
// The art's grey levels on cairo's 0 to 1 scale: 128 of 255 (about 0.502), and 192 of 255 (about
// 0.753) when dimmed.
constexpr PMReal kArtGray = 128.0 / 255.0;
constexpr PMReal kDimmedArtGray = 192.0 / 255.0;

// Passes A, B, C, D, Tx, Ty as cairo's xx, yx, xy, yy, x0, y0.
cairo_matrix_t CairoMatrix(const PMMatrix& m) {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty());
    return matrix;
}

// A matrix cairo can draw with: one that maps onto an area, with finite numbers.
bool MapsOntoAnArea(const PMMatrix& m) {
    // A zero determinant folds the area onto a line or a point, and such a matrix cannot be
    // inverted. For example, a scale of (2, 0) gives 2*0 - 0*0 = 0, so the image or art is
    // skipped.
    const PMReal determinant = m.A() * m.D() - m.B() * m.C();
    return std::isfinite(determinant) && determinant != 0.0 && std::isfinite(m.Tx()) && std::isfinite(m.Ty());
}

// The shape the resources give the art's picture; empty for a box (an icon file, or no shape given).
const std::vector<std::string>& ArtPixels(const HostArt& art) {
    // A static empty vector, so that the no-shape case can still return a reference.
    static const std::vector<std::string> kNoShape;
    if (art.source == HostArt::Source::kIconFile)
        return kNoShape;
    // A missing table entry falls back to the box as well.
    const IconResource* resource = IconTable::Find(art.plugin, art.resourceID);
    return resource ? resource->pixels : kNoShape;
}

void Check(cairo_status_t status, const std::string& what) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(what + ": " + cairo_status_to_string(status));
}

// The image's pixels as premultiplied ARGB, which cairo draws.
cairo_surface_t* ImageSurface(const ImageRecord& image) {
    // Samples per pixel from the bit depth: 8 bits give 1 sample, 32 bits give 4.
    const int samples = image.bitsPerPixel / 8;
    // Rejects every record the loop below would read past. For example, a width of 10 at 3 samples
    // needs rowBytes of at least 30.
    const bool readable = image.pixels && image.width > 0 && image.height > 0 &&
                          image.bitsPerPixel % 8 == 0 && samples >= 1 && samples <= 4 &&
                          image.rowBytes >= static_cast<uint32>(image.width) * static_cast<uint32>(samples);
    if (!readable)
        throw std::invalid_argument("PicturePort::DrawImage: the image record " +
                                    std::to_string(image.width) + "x" + std::to_string(image.height) + ", " +
                                    std::to_string(image.bitsPerPixel) + " bits per pixel, row " +
                                    std::to_string(image.rowBytes) + " cannot be read");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    // An error surface is destroyed before Check throws, so it is not left behind.
    if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        Check(status, "PicturePort::DrawImage");
    }
    // Cairo requires a flush before its pixel data is written directly, and mark_dirty afterwards.
    cairo_surface_flush(surface);
    unsigned char* target = cairo_image_surface_get_data(surface);
    // The stride may exceed width*4, so each row is addressed by stride, not by width.
    const int stride = cairo_image_surface_get_stride(surface);
    // With 1 or 2 samples, the single grey level goes to red, green and blue. With 2 or 4 samples,
    // the last sample is the alpha.
    const bool gray = samples <= 2;
    const bool alpha = samples == 2 || samples == 4;
    for (int y = 0; y < image.height; ++y) {
        const uint8* source = image.pixels + static_cast<std::size_t>(y) * image.rowBytes;
        auto* row = reinterpret_cast<uint32_t*>(target + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x, source += samples) {
            const uint32_t red = source[0];
            const uint32_t green = gray ? red : source[1];
            const uint32_t blue = gray ? red : source[2];
            const uint32_t opacity = alpha ? source[samples - 1] : 255;
            // Rounds level*opacity/255 to the nearest value. For example, level 200 at opacity 128
            // gives (25600+127)/255 = 100.
            auto premultiplied = [opacity](uint32_t level) { return (level * opacity + 127) / 255; };
            // Builds a native-endian word with alpha in the top byte, the layout of cairo's
            // ARGB32.
            row[x] =
                opacity << 24 | premultiplied(red) << 16 | premultiplied(green) << 8 | premultiplied(blue);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

// The drawing is recorded, so that it can be written in both forms.
struct PicturePort::Canvas {
    cairo_surface_t* recording = nullptr;
    cairo_t* context = nullptr;
    // The advance of the monospace face at size 1.
    PMReal faceAdvance = 0.0;

    // The context goes first, since it holds a reference to the recording surface.
    ~Canvas() {
        cairo_destroy(context);
        cairo_surface_destroy(recording);
    }

    // Paints the recorded picture onto a surface of the picture's size; throws when the drawing or the
    // painting failed.
    void PaintOnto(cairo_surface_t* surface, const std::string& what) const {
        // A failed cairo call leaves the context in an error state, so it is checked here before
        // the replay.
        Check(cairo_status(context), what + " (a drawing call failed)");
        cairo_t* target = cairo_create(surface);
        // Replays at offset 0, so the recording's pixels line up with the target's.
        cairo_set_source_surface(target, recording, 0.0, 0.0);
        cairo_paint(target);
        const cairo_status_t status = cairo_status(target);
        cairo_destroy(target);
        cairo_surface_flush(surface);
        Check(status, what);
        Check(cairo_surface_status(surface), what);
    }
};

PicturePort::PicturePort(int32 width, int32 height) : mWidth(width), mHeight(height) {
    // Checked before any cairo object exists, so a rejected size allocates nothing.
    if (width < 1 || width > kLargestPictureSide || height < 1 || height > kLargestPictureSide)
        throw std::invalid_argument("PicturePort: a picture of " + std::to_string(width) + "x" +
                                    std::to_string(height) + " pixels; each side must be 1 to 32767");
    mCanvas = std::make_unique<Canvas>();
    const cairo_rectangle_t extents{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    // The recording is bounded to the picture's extents, so a replay covers exactly width x
    // height.
    mCanvas->recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    mCanvas->context = cairo_create(mCanvas->recording);
    cairo_t* cr = mCanvas->context;
    // Paints the whole picture before any view draws, so every pixel nobody paints keeps the
    // sentinel.
    cairo_set_source_rgb(cr, kSentinel.red, kSentinel.green, kSentinel.blue);
    cairo_paint(cr);

    // Unhinted metrics, so that the face scales exactly to each font's advance.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, kMonospaceFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // Measures "0" at size 100 and divides, which gives the advance per unit of font size. For
    // example, an advance of 60 at size 100 gives 0.6.
    constexpr double kMeasuringSize = 100.0;
    cairo_set_font_size(cr, kMeasuringSize);
    cairo_text_extents_t extents0;
    cairo_text_extents(cr, "0", &extents0);
    mCanvas->faceAdvance = extents0.x_advance / kMeasuringSize;
}

PicturePort::~PicturePort() = default;

void PicturePort::PlaceView(const PMPoint& contentOrigin, HRGN clip) {
    cairo_t* cr = mCanvas->context;
    // Resets the matrix and the clip first, so each placement replaces the previous view's
    // placement instead of stacking on it.
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_new_path(cr);
    // All in one direction: under cairo's (default) winding rule, where two overlap both stay inside.
    const RectangleList area = RegionArea(clip);
    for (const RECT& each : area.Rectangles())
        cairo_rectangle(cr, each.left, each.top, each.right - each.left, each.bottom - each.top);
    cairo_clip(cr);
    // The translation comes after the clip, so the clip stays in window pixels while the drawing
    // is shifted by the content origin.
    cairo_translate(cr, contentOrigin.X(), contentOrigin.Y());
}

int32 PicturePort::Width() const {
    return mWidth;
}

int32 PicturePort::Height() const {
    return mHeight;
}

void PicturePort::WritePNG(const std::filesystem::path& file) const {
    const std::string what = "cannot write the picture " + file.string();
    // RGB24 carries no alpha; the opaque sentinel paint leaves every pixel covered.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, mWidth, mHeight);
    // The surface is destroyed on every way out, and any error is rethrown.
    try {
        mCanvas->PaintOnto(image, what);
        Check(cairo_surface_write_to_png(image, file.c_str()), what);
    } catch (...) {
        cairo_surface_destroy(image);
        throw;
    }
    cairo_surface_destroy(image);
}

void PicturePort::WriteSVG(const std::filesystem::path& file) const {
    const std::string what = "cannot write the picture " + file.string();
    // The SVG surface writes into the file itself. Only after finish does its status tell whether
    // the whole file was written.
    cairo_surface_t* svg = cairo_svg_surface_create(file.c_str(), mWidth, mHeight);
    try {
        mCanvas->PaintOnto(svg, what);
        cairo_surface_finish(svg);
        Check(cairo_surface_status(svg), what);
    } catch (...) {
        cairo_surface_destroy(svg);
        throw;
    }
    cairo_surface_destroy(svg);
}

void PicturePort::SaveState() {
    // Pushes a copy of the current state, its path included, so the changes that follow are undone
    // by RestoreState.
    mStates.push_back(Current());
}

void PicturePort::RestoreState() {
    // The bottom state is never popped, so Current always has a state to return.
    if (mStates.size() > 1)
        mStates.pop_back();
}

void PicturePort::SetRGBColor(PMReal red, PMReal green, PMReal blue) {
    Current().color = {red, green, blue};
}

void PicturePort::SetGray(PMReal gray) {
    Current().color = {gray, gray, gray};
}

void PicturePort::SetLineWidth(PMReal width) {
    Current().lineWidth = width;
}

void PicturePort::UseCurrentColor() {
    // The colour reaches cairo only here, just before painting, because the port's own state stack
    // holds it, not cairo's.
    const PMRGBColor& color = Current().color;
    cairo_set_source_rgb(mCanvas->context, color.red, color.green, color.blue);
}

void PicturePort::FillRect(const PMRect& rect) {
    if (rect.IsEmpty())
        return;
    cairo_t* cr = mCanvas->context;
    UseCurrentColor();
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.Left(), rect.Top(), rect.Width(), rect.Height());
    cairo_fill(cr);
}

void PicturePort::StrokeRect(const PMRect& rect) {
    const PMReal width = Current().lineWidth;
    // The negated test also rejects a NaN width.
    if (rect.IsEmpty() || !(width > 0.0))
        return;
    // For example, a 10x3 rectangle at width 2: 3 <= 4, so the band would overlap itself and the
    // whole rectangle is filled instead.
    if (rect.Width() <= 2.0 * width || rect.Height() <= 2.0 * width) {
        // The band fills the whole rectangle.
        FillRect(rect);
        return;
    }
    cairo_t* cr = mCanvas->context;
    UseCurrentColor();
    cairo_new_path(cr);
    cairo_set_line_width(cr, width);
    // The stroke's centre runs width/2 inside each edge, so its outer edge lies on the rectangle.
    // For example, left 0 at width 2 puts the line at 1, covering 0 to 2.
    cairo_rectangle(cr, rect.Left() + width / 2, rect.Top() + width / 2, rect.Width() - width,
                    rect.Height() - width);
    cairo_stroke(cr);
}

void PicturePort::NewPath() {
    Current().path.clear();
}

void PicturePort::MoveTo(PMReal x, PMReal y) {
    Current().path.push_back({true, PMPoint(x, y)});
}

void PicturePort::LineTo(PMReal x, PMReal y) {
    Current().path.push_back({false, PMPoint(x, y)});
}

void PicturePort::Stroke() {
    GraphicsState& state = Current();
    cairo_t* cr = mCanvas->context;
    // A zero or negative width paints nothing, but the path below is still emptied.
    if (state.lineWidth > 0.0) {
        UseCurrentColor();
        // The save and restore undo the translation, the width and the cap, so later calls see
        // only the placement.
        cairo_save(cr);
        cairo_new_path(cr);
        // The half-width shift puts the band right of and below each point, and square caps extend
        // each end by half the width. For example, a 1-wide line from (3, 0) to (3, 9) covers x 3
        // to 4 and y 0 to 10, which is column 3, rows 0 to 9.
        cairo_translate(cr, state.lineWidth / 2, state.lineWidth / 2);
        cairo_set_line_width(cr, state.lineWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        for (const PathPoint& each : state.path) {
            if (each.startsLine)
                cairo_move_to(cr, each.point.X(), each.point.Y());
            else
                cairo_line_to(cr, each.point.X(), each.point.Y());
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    state.path.clear();
}

void PicturePort::ShowText(PMReal x, PMReal y, const PMString& text, const InterfaceFontInfo& font) {
    const PMReal advance = MetricsOf(font).advance;
    cairo_t* cr = mCanvas->context;
    UseCurrentColor();
    cairo_new_path(cr);
    // Chooses the size at which the face's advance equals the font's. For example, an advance of 7
    // with faceAdvance 0.6 gives a size of about 11.67.
    cairo_set_font_size(cr, advance / mCanvas->faceAdvance);
    const std::u16string& units = text.GetUTF16();
    for (std::size_t unit = 0; unit < units.size();) {
        // A lead surrogate followed by a trail is shown as one character. Because the position
        // uses the unit index, the pair still takes two advances.
        const bool pair =
            unit + 1 < units.size() && U16_IS_LEAD(units[unit]) && U16_IS_TRAIL(units[unit + 1]);
        const std::size_t length = pair ? 2 : 1;
        // Each character gets its own move_to, so the face's own advances never drift from the
        // font's grid.
        cairo_move_to(cr, x + static_cast<PMReal>(unit) * advance, y);
        cairo_show_text(cr, UTF16ToUTF8(std::u16string_view(units).substr(unit, length)).c_str());
        unit += length;
    }
    // Clears the current point that show_text leaves behind.
    cairo_new_path(cr);
}

void PicturePort::DrawImage(const ImageRecord& image, const PMMatrix& matrix) {
    // The image is converted and checked before the matrix, so an unreadable record throws even
    // when the matrix would draw nothing.
    cairo_surface_t* surface = ImageSurface(image);
    if (MapsOntoAnArea(matrix)) {
        cairo_t* cr = mCanvas->context;
        const cairo_matrix_t transform = CairoMatrix(matrix);
        cairo_save(cr);
        cairo_transform(cr, &transform);
        // Each sample covers one unit of image space, which the matrix maps into the picture.
        cairo_set_source_surface(cr, surface, 0.0, 0.0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(surface);
}

void PicturePort::DrawArt(const HostArt& art, const PMMatrix& matrix, bool16 dimmed) {
    // A flat or non-finite matrix, or a zero, negative or NaN size, draws nothing.
    if (!MapsOntoAnArea(matrix) || !(art.width > 0.0) || !(art.height > 0.0))
        return;
    cairo_t* cr = mCanvas->context;
    const PMReal gray = dimmed ? kDimmedArtGray : kArtGray;
    const cairo_matrix_t transform = CairoMatrix(matrix);
    cairo_save(cr);
    cairo_transform(cr, &transform);
    cairo_set_source_rgb(cr, gray, gray, gray);
    cairo_new_path(cr);
    // An empty shape fills one box of art.width by art.height.
    const std::vector<std::string>& pixels = ArtPixels(art);
    if (pixels.empty()) {
        cairo_rectangle(cr, 0.0, 0.0, art.width, art.height);
    } else {
        // The resource's shape, stretched to the art's size.
        const PMReal pixelWidth = art.width / static_cast<PMReal>(pixels.front().size());
        const PMReal pixelHeight = art.height / static_cast<PMReal>(pixels.size());
        for (std::size_t y = 0; y < pixels.size(); ++y)
            for (std::size_t x = 0; x < pixels[y].size(); ++x)
                if (pixels[y][x] == '#')
                    cairo_rectangle(cr, static_cast<PMReal>(x) * pixelWidth,
                                    static_cast<PMReal>(y) * pixelHeight, pixelWidth, pixelHeight);
    }
    // All the squares are filled by one call, so neighbouring squares form a single area.
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace host
