/*
 * Collects shrunken screens and composes them into one picture. Adding a screen shrinks it at
 * once, so only thumbnails and names are held between calls. Rendering derives the grid from the
 * number of tiles and the cell from the first thumbnail, then draws the title, thumbnails and
 * names onto a new opaque bitmap. At least one screen must be added first.
 */
#include "ScreenSheet.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "host/display/PixelBuffer.h"
#include "host/display/TextField.h"
#include "host/display/TextFormat.h"
#include "host/geom/Matrix.h"
#include "host/geom/Rectangle.h"

namespace contactsheet {

namespace {

constexpr int GAP = 12;
constexpr int TITLE_BAND = 40;
constexpr int NAME_BAND = 22;
constexpr double TITLE_SIZE = 20;
constexpr double NAME_SIZE = 13;
constexpr std::uint32_t PAPER = 0xFF2B2D35;
constexpr std::uint32_t INK = 0xF0F0F0;

// Writes one line of text centred on `centreX`, its top at `top`.
void write(host::BitmapData& sheet, const std::string& text, double size, double centreX, double top) {
    auto field = host::make<host::TextField>();
    field->setDefaultTextFormat({.size = size, .color = INK, .bold = true});
    field->setAutoSize(host::TextFieldAutoSize::Left);
    field->setText(text);
    // The width is read after format, autosize and text are set, because centring depends on the
    // width of this very text.
    sheet.draw(*field, host::geom::Matrix{1, 0, 0, 1, centreX - field->width() / 2, top});
}

}  // namespace

ScreenSheet::ScreenSheet(std::string title, int columns) : mTitle(std::move(title)), mColumns(columns) {
    // render divides by the column count and takes remainders of it, so zero must not get past
    // here.
    if (columns < 1) throw std::invalid_argument("a sheet needs at least one column");
}

void ScreenSheet::add(std::string name, const host::BitmapData& screen) {
    mTiles.push_back({std::move(name), shrink(screen)});
}

host::Ref<host::BitmapData> ScreenSheet::shrink(const host::BitmapData& screen) {
    // Integer division drops a remainder at the right and bottom edges: 1136 x 640 gives 284 x
    // 160, and so would 1138 x 642.
    host::PixelBuffer small{screen.width() / SCALE, screen.height() / SCALE, {}};
    if (small.width < 1 || small.height < 1) throw std::invalid_argument("a screen is too small to shrink");
    small.pixels.reserve(static_cast<std::size_t>(small.width) * small.height);
    const auto pixels = screen.premultipliedPixels();
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            // Premultiplied channels average without darkening transparent edges.
            std::array<std::uint32_t, 4> sums{};
            for (int dy = 0; dy < SCALE; ++dy)
                for (int dx = 0; dx < SCALE; ++dx) {
                    const std::uint32_t pixel =
                        pixels[static_cast<std::size_t>(y * SCALE + dy) * screen.width() + x * SCALE + dx];
                    for (int channel = 0; channel < 4; ++channel) sums[channel] += (pixel >> (8 * channel)) & 0xFF;
                }
            std::uint32_t mean = 0;
            // Adding half the divisor rounds to nearest: eight pixels of 255 among sixteen sum to
            // 2040, and (2040 + 8) / 16 is 128. A full block gives (4080 + 8) / 16 = 255, so no
            // channel spills into the next.
            for (int channel = 0; channel < 4; ++channel)
                mean |= ((sums[channel] + SCALE * SCALE / 2) / (SCALE * SCALE)) << (8 * channel);
            small.pixels.push_back(mean);
        }
    return host::make<host::BitmapData>(std::move(small));
}

host::Ref<host::BitmapData> ScreenSheet::render() const {
    if (mTiles.empty()) throw std::logic_error("a sheet of no screens");
    const int tileWidth = mTiles.front().thumbnail->width();
    const int tileHeight = mTiles.front().thumbnail->height();
    // With fewer tiles than columns the sheet narrows to fit them.
    const int columns = std::min(mColumns, static_cast<int>(mTiles.size()));
    // Rounded up so a part-filled last row counts: 7 tiles in 5 columns give (7 + 4) / 5 = 2 rows.
    const int rows = (static_cast<int>(mTiles.size()) + mColumns - 1) / mColumns;
    const int cellWidth = tileWidth + GAP;
    const int cellHeight = tileHeight + NAME_BAND + GAP;
    // A cell includes the gap to its right, so only the left margin is added: five 284-pixel tiles
    // need 12 + 5 * 296 = 1492 pixels.
    auto sheet = host::make<host::BitmapData>(GAP + columns * cellWidth, TITLE_BAND + rows * cellHeight, false, PAPER);
    write(*sheet, mTitle, TITLE_SIZE, sheet->width() / 2.0, GAP / 2.0);
    for (std::size_t i = 0; i < mTiles.size(); ++i) {
        const int left = GAP + static_cast<int>(i % mColumns) * cellWidth;
        const int top = TITLE_BAND + static_cast<int>(i / mColumns) * cellHeight;
        const host::BitmapData& thumbnail = *mTiles[i].thumbnail;
        // The thumbnail is copied at its own size, so one larger than the first would run into its
        // neighbours.
        sheet->copyPixels(thumbnail, thumbnail.rect(), {static_cast<double>(left), static_cast<double>(top)});
        write(*sheet, mTiles[i].name, NAME_SIZE, left + tileWidth / 2.0, top + tileHeight + 2.0);
    }
    return sheet;
}

}  // namespace contactsheet
