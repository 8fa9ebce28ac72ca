#include "host/display/Canvas.h"

#include <vector>

#include "host/display/BitmapData.h"

namespace host {
namespace {

cairo_surface_t* surfaceOver(std::uint32_t* pixels, int width, int height) {
    // ARGB32 rows are exactly 4 * width bytes, the stride cairo asks for.
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                               width, height, width * 4);
}

}  // namespace

Canvas::Canvas(BitmapData& target)
    : mTarget(target), mSurface(nullptr), mContext(nullptr) {
    target.requireValid();
    mSurface = surfaceOver(target.mPixels.data(), target.mWidth, target.mHeight);
    mContext = cairo_create(mSurface);
}

Canvas::~Canvas() {
    cairo_destroy(mContext);
    cairo_surface_flush(mSurface);
    cairo_surface_destroy(mSurface);
    ++mTarget.mVersion;
}

void Canvas::transform(const geom::Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(mContext, &cm);
}

void Canvas::setColor(unsigned rgb, double alpha) {
    cairo_set_source_rgba(mContext, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

void Canvas::paintBitmap(const BitmapData& source, bool smoothing) {
    source.requireValid();
    // cairo must not read the surface it writes: drawing a bitmap into itself goes through a copy.
    std::vector<std::uint32_t> copy;
    auto* pixels = const_cast<std::uint32_t*>(source.mPixels.data());  // read only, as a cairo source
    if (&source == &mTarget) {
        copy = source.mPixels;
        pixels = copy.data();
    }
    cairo_surface_t* image = surfaceOver(pixels, source.mWidth, source.mHeight);
    CanvasState state(*this);
    cairo_set_source_surface(mContext, image, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(mContext);
    cairo_pattern_set_filter(pattern, smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Padding plus a fill of the source's own rectangle keeps bilinear edges from fading into
    // transparency while nothing outside the rectangle is touched.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_rectangle(mContext, 0, 0, source.mWidth, source.mHeight);
    cairo_fill(mContext);
    cairo_surface_destroy(image);
}

}  // namespace host
