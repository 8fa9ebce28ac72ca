#pragma once

#include <cairo.h>

#include <filesystem>
#include <string_view>

#include "Colour.h"

namespace makeassets {

// A cairo image surface with the few drawing operations the pictures are made of. Text uses DejaVu Sans
// through cairo's FreeType back end.
class Canvas {
public:
    Canvas(int width, int height);
    // Wraps a picture read from a PNG file; throws naming the file when it cannot be read.
    static Canvas fromPng(const std::filesystem::path& file);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas& operator=(Canvas&&) = delete;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    cairo_t* cr() const { return mCr; }
    cairo_surface_t* surface() const { return mSurface; }

    // Writes the picture as PNG; cairo's writer stores no time stamp, so equal pixels give equal bytes.
    void writePng(const std::filesystem::path& file) const;

    void rect(double x, double y, double w, double h) const;
    void roundedRect(double x, double y, double w, double h, double radius) const;
    void fill(Colour c, double alpha = 1.0) const;
    void fillPreserve(Colour c, double alpha = 1.0) const;
    void stroke(Colour c, double lineWidth, double alpha = 1.0) const;
    void fillRect(double x, double y, double w, double h, Colour c, double alpha = 1.0) const;
    void verticalGradient(double x, double y, double w, double h, Colour top, Colour bottom) const;

    // Draws text centred on (cx, cy), shrunk so that it fits maxWidth.
    void text(std::string_view text, double cx, double cy, double size, Colour c, bool bold = true,
              double maxWidth = 0) const;
    // The same with a white outline, readable on any background.
    void label(std::string_view text, double cx, double cy, double size, Colour c, double maxWidth = 0) const;

    // Draws an emoji sequence as large as fits the box, centred; stretched to fill the box when asked.
    void emoji(std::string_view sequence, double x, double y, double w, double h, bool stretch = false) const;

private:
    Canvas(cairo_surface_t* surface);
    void textPath(std::string_view text, double cx, double cy, double size, bool bold, double maxWidth) const;

    cairo_surface_t* mSurface;
    cairo_t* mCr;
    int mWidth;
    int mHeight;
};

}  // namespace makeassets
