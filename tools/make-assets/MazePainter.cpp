#include "MazePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace makeassets {
namespace {

const Colour kHedge = Colour::rgb(0x3f7a3a);
const Colour kEdgeColour = Colour::rgb(0x2a5226);
const Colour kCorridor = Colour::rgb(0xf2e3b3);

constexpr float kFar = 1e20f;

// Squared distances of a row of samples to the nearest source (f == 0), by the lower envelope of
// parabolas (Felzenszwalb and Huttenlocher): exact and linear in the row's length.
void squaredDistances1d(const std::vector<float>& f, std::vector<float>& d) {
    const int n = static_cast<int>(f.size());
    std::vector<int> v(n);
    std::vector<float> z(n + 1);
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    const auto crossing = [&f](int q, int p) {
        return ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / (2.0f * float(q - p));
    };
    for (int q = 1; q < n; ++q) {
        float s = crossing(q, v[k]);
        while (s <= z[k]) s = crossing(q, v[--k]);
        v[++k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < float(q)) ++k;
        d[q] = float(q - v[k]) * float(q - v[k]) + f[v[k]];
    }
}

// The squared distance of every pixel of a w x h grid to the nearest pixel where `source` is set.
std::vector<float> squaredDistances(const std::vector<char>& source, int w, int h) {
    std::vector<float> grid(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) grid[i] = source[i] ? 0.0f : kFar;
    std::vector<float> line, out;
    const auto pass = [&](int count, int length, auto index) {
        line.resize(length);
        out.resize(length);
        for (int a = 0; a < count; ++a) {
            for (int b = 0; b < length; ++b) line[b] = grid[index(a, b)];
            squaredDistances1d(line, out);
            for (int b = 0; b < length; ++b) grid[index(a, b)] = out[b];
        }
    };
    pass(w, h, [w](int x, int y) { return std::size_t(y) * w + x; });
    pass(h, w, [w](int y, int x) { return std::size_t(y) * w + x; });
    return grid;
}

std::uint32_t opaque(Colour c) {
    const auto channel = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

}  // namespace

void MazePainter::paint(const Canvas& canvas, int width, int height, std::span<const MazePiece> pieces) {
    // Pieces run off the picture's edges: a margin keeps the edges from rounding a corridor that goes on.
    const int margin = static_cast<int>(kCorner + kEdge) + 4;
    const int gw = width + 2 * margin, gh = height + 2 * margin;
    std::vector<char> inside(std::size_t(gw) * gh, 0), outside(inside.size(), 1);
    for (const MazePiece& p : pieces)
        for (int y = std::max(0, p.y + margin); y < std::min(gh, p.y + p.height + margin); ++y)
            for (int x = std::max(0, p.x + margin); x < std::min(gw, p.x + p.width + margin); ++x)
                inside[std::size_t(y) * gw + x] = 1, outside[std::size_t(y) * gw + x] = 0;

    // The core: the centres a disc of kCorner can sit on without leaving the union (distances run between
    // pixel centres, and a boundary lies half a pixel beyond the last centre inside).
    const std::vector<float> toOutside = squaredDistances(outside, gw, gh);
    std::vector<char> core(inside.size());
    for (std::size_t i = 0; i < core.size(); ++i)
        core[i] = inside[i] && std::sqrt(toOutside[i]) - 0.5 >= kCorner;
    const std::vector<float> toCore = squaredDistances(core, gw, gh);

    Canvas picture(width, height);
    cairo_surface_flush(picture.surface());
    unsigned char* data = cairo_image_surface_get_data(picture.surface());
    const int stride = cairo_image_surface_get_stride(picture.surface());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y + margin) * gw + x + margin;
            // How far the pixel's centre lies outside the rounded corridor.
            const double beyond = std::sqrt(double(toCore[i])) - 0.5 - kCorner;
            const double corridor = inside[i] ? std::clamp(0.5 - beyond, 0.0, 1.0) : 0.0;
            const double edge = std::clamp(kEdge + 0.5 - beyond, 0.0, 1.0);
            row[x] = opaque(kHedge.mix(kEdgeColour, edge).mix(kCorridor, corridor));
        }
    }
    cairo_surface_mark_dirty(picture.surface());
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace makeassets
