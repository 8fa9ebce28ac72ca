/*
 * Draws page scenery with cairo from a table that gives each game and screen a title, two sky
 * colours and a kind of scene. A page is painted from back to front: the vertical gradient, then
 * the scenery switch, with the maze page going to its own painter instead. Full backgrounds and
 * thumbnails share that path; a thumbnail first paints the page on a private 960 by 640 canvas,
 * adds the items, and then scales the result onto a captioned card. Coordinates are those of the
 * 960-wide design, moved right by an offset on wider canvases.
 */
#include "ScenePainter.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "ItemPainter.h"
#include "MazePainter.h"
#include "game/data/DataArraysGame2.h"

namespace makeassets {
namespace {

using game::data::DataArraysGame2;

// Kinds of scenery, not pages: several pages may share one, as those with Tray or Plain do, and
// differ by their sky colours alone.
enum class Scene {
    Meadow,
    FlowerBed,
    Street,
    Sky,
    Snow,
    Stage,
    Fridge,
    Sea,
    Shop,
    Quadrants,
    DayNight,
    Tray,
    Plain,
    Grid,
    Corner,
    Kitchen,
    Road,
    MusicRoom,
    Maze,
    Farm,
    SeasonAreas,
    FarmTokens
};

// One page's look. `top` and `bottom` are the ends of the gradient behind the scenery, as
// 0xRRGGBB, and `title` is also the thumbnail's caption.
struct PageTheme {
    int game;
    int screen;
    std::string_view title;
    std::uint32_t top;
    std::uint32_t bottom;
    Scene scene;
};

// Each pair of game and screen stands here once; the lookup takes the first match. Quadrants and
// DayNight have plain white skies because their scenery covers the whole canvas.
constexpr PageTheme kThemes[] = {
    {1, 1, "Insects", 0x9fd8ff, 0x7ccf5a, Scene::Meadow},
    {1, 2, "Flowers", 0xbfe6ff, 0x6cc24a, Scene::FlowerBed},
    {1, 3, "Cars", 0xcfe8ff, 0x9a9aa4, Scene::Street},
    {1, 4, "Birds", 0x7fc4ff, 0xd8f0ff, Scene::Sky},
    {1, 5, "North Pole", 0xbfe0ff, 0xffffff, Scene::Snow},
    {1, 6, "Instruments", 0x7a2a5a, 0xd9a066, Scene::Stage},
    {1, 7, "Fridge", 0xf4fbff, 0xdcecf6, Scene::Fridge},
    {1, 8, "Sea transport", 0xa8dcff, 0x1c6fb0, Scene::Sea},
    {1, 9, "Sweets", 0xffd6ec, 0xffb0d0, Scene::Shop},
    {2, 1, "Seasons", 0xffffff, 0xffffff, Scene::Quadrants},
    {2, 2, "Day and night", 0xffffff, 0xffffff, Scene::DayNight},
    {2, 3, "Shapes", 0xfff4d6, 0xffe2a8, Scene::Tray},
    {2, 4, "Polite words", 0xfff0f6, 0xffd8e8, Scene::Plain},
    {2, 5, "Numbers", 0xeaf6ff, 0xcfe8ff, Scene::Grid},
    {2, 6, "Compare", 0xf2ffe8, 0xd8f5c0, Scene::Plain},
    {2, 7, "Professions", 0xeef0ff, 0xd6dbff, Scene::Tray},
    {2, 8, "Find the same", 0xfffbe0, 0xfff0a8, Scene::Corner},
    {2, 9, "Colour the flowers", 0xe8fff4, 0xc0f0d8, Scene::Tray},
    {3, 1, "Sorting", 0xfff3e0, 0xc98b4e, Scene::Kitchen},
    {3, 2, "Truck", 0xbfe6ff, 0x8a8a94, Scene::Road},
    {3, 3, "Instruments", 0xf6e6ff, 0xc79bd8, Scene::MusicRoom},
    {3, 4, "Maze", 0x3f7a3a, 0x3f7a3a, Scene::Maze},
    {3, 5, "Who lives where", 0xa8dcff, 0x7ccf5a, Scene::Farm},
    {3, 6, "Seasons", 0xf4f4f4, 0xe0e0e0, Scene::SeasonAreas},
    {3, 7, "Feed the animals", 0xb8e4ff, 0x8fd46a, Scene::FarmTokens},
};

// Returns a reference into the constant table, so it stays valid for the whole run. A page without
// a row throws rather than falling back to some default look.
const PageTheme& themeFor(int game, int screen) {
    for (const PageTheme& t : kThemes)
        if (t.game == game && t.screen == screen) return t;
    throw std::out_of_range("no theme for page " + std::to_string(game) + "/" + std::to_string(screen));
}

// Scatters `count` discs whose centres lie in the given rectangle. Radii run from 0.6 to 1.4 times
// r, so with r = 40 they are 24 to 56, and a disc near an edge reaches past the rectangle.
void dots(const Canvas& c, double x0, double y0, double w, double h, int count, double r, Colour colour,
          unsigned seed) {
    // A fixed linear-congruential sequence keeps the scatter identical from run to run.
    unsigned state = seed;
    // Unsigned arithmetic wraps, which serves as the generator's modulus. The result is taken from
    // bits 8 to 23, as the lowest bits of such a sequence repeat after very few steps, and runs
    // from 0 to 1 inclusive.
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xffff) / 65535.0;
    };
    for (int i = 0; i < count; ++i) {
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), x0 + next() * w, y0 + next() * h, r * (0.6 + next() * 0.8), 0, 2 * M_PI);
        c.fill(colour, 0.8);
    }
}

void sun(const Canvas& c, double x, double y, double r) {
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    c.fill(Colour::rgb(0xffd93a));
}

// A wooden surface from y down to the bottom of the 640-high page, with a darker strip 6 high as
// its back edge.
void tray(const Canvas& c, double y, double width) {
    c.fillRect(0, y, width, 640 - y, Colour::rgb(0xd9a66b));
    c.fillRect(0, y, width, 6, Colour::rgb(0xa8743c));
}

// The lines of `grid`, drawn between its cells and along its edges inside the frame at x + offset.
void gridLines(const Canvas& c, const game::data::CellGrid& grid, double offset) {
    const Colour line = Colour::rgb(0x9cc4e8);
    // Counting up to and including `columns` gives the closing line too: 5 columns have 6 lines.
    // The test uses design coordinates, before the offset, so a line lying on the frame's border
    // is left out on wide canvases as well. Each line is 4 thick and centred on its cell edge.
    for (int i = 0; i <= grid.columns; ++i)
        if (const double x = grid.x + i * grid.cellWidth(); x > 0 && x < 960)
            c.fillRect(offset + x - 2, grid.y, 4, grid.height, line);
    for (int i = 0; i <= grid.rows; ++i)
        if (const double y = grid.y + i * grid.cellHeight(); y > 0 && y < 640)
            c.fillRect(offset + grid.x, y - 2, grid.width, 4, line);
}

// The page's scenery over its sky, for a scene `fullWidth` wide with the 960-wide design at x + offset.
// `narrow`: for the 960-wide stage, which places a few items elsewhere (the tables' NarrowStageShifts).
void paintScenery(const Canvas& c, const PageTheme& theme, double offset, double fullWidth, bool narrow) {
    // Two kinds of coordinates are mixed below. Bands that must fill the canvas start at 0 and use
    // fullWidth; things that belong to the design add `offset`, so that they stay put relative to
    // the page's items. Within a case, later shapes cover earlier ones.
    cairo_t* cr = c.cr();
    switch (theme.scene) {
        case Scene::Meadow:
            c.fillRect(0, 330, fullWidth, 310, Colour::rgb(0x7ccf5a));
            dots(c, 0, 360, fullWidth, 270, 60, 6, Colour::rgb(0xfff27a), 11);
            sun(c, offset + 880, 70, 45);
            break;
        case Scene::FlowerBed:
            c.fillRect(0, 260, fullWidth, 380, Colour::rgb(0x6cc24a));
            // Beds start at 40, 350 and 660 in the design, with gaps of 50 between them.
            for (int i = 0; i < 3; ++i) {
                c.roundedRect(offset + 40 + i * 310, 300, 260, 300, 40);
                c.fill(Colour::rgb(0x8b5a2b), 0.55);
            }
            sun(c, offset + 60, 60, 40);
            break;
        case Scene::Street:
            c.fillRect(0, 300, fullWidth, 140, Colour::rgb(0x55555f));
            for (double x = 0; x < fullWidth; x += 90) c.fillRect(x + 10, 365, 50, 10, Colour::rgb(0xffffff));
            c.fillRect(0, 440, fullWidth, 200, Colour::rgb(0xc8c0b0));
            break;
        case Scene::Sky:
            // A tree at each side: the crown is centred on the 30-wide trunk and, reaching down to
            // 540, hides the trunk's top at 470.
            for (double x : {40.0, 880.0}) {
                c.fillRect(offset + x, 470, 30, 170, Colour::rgb(0x8b5a2b));
                cairo_new_path(cr);
                cairo_arc(cr, offset + x + 15, 450, 90, 0, 2 * M_PI);
                c.fill(Colour::rgb(0x4caf50));
            }
            dots(c, 0, 20, fullWidth, 200, 8, 40, Colour::rgb(0xffffff), 5);
            break;
        case Scene::Snow:
            c.fillRect(0, 380, fullWidth, 260, Colour::rgb(0xffffff));
            c.roundedRect(offset + 300, 470, 360, 90, 45);
            c.fill(Colour::rgb(0xa8dcff));
            dots(c, 0, 0, fullWidth, 380, 80, 3, Colour::rgb(0xffffff), 7);
            break;
        case Scene::Stage:
            c.fillRect(0, 470, fullWidth, 170, Colour::rgb(0xb07a40));
            // The curtains widen by the offset, so their inner edges stay at 80 and 880 of the
            // design. On a 1136-wide canvas each is 168 wide, and the right one starts at 968 = 88
            // + 880.
            c.fillRect(0, 0, 80 + offset, 470, Colour::rgb(0xb0203a));
            c.fillRect(fullWidth - 80 - offset, 0, 80 + offset, 470, Colour::rgb(0xb0203a));
            break;
        case Scene::Fridge:
            c.roundedRect(offset + 4, 4, 952, 632, 30);
            c.stroke(Colour::rgb(0x9ab8cc), 8);
            for (double y : {300.0, 470.0, 632.0})
                c.fillRect(offset + 8, y - 8, 944, 10, Colour::rgb(0xb8d8ec));
            break;
        case Scene::Sea:
            c.fillRect(0, 0, fullWidth, 200, Colour::rgb(0xa8dcff));
            c.verticalGradient(0, 200, fullWidth, 440, Colour::rgb(0x3c9be0), Colour::rgb(0x0c3f7a));
            // Upper half circles of radius 30, one every 60, meet end to end and form a wave line
            // along the horizon at 200.
            for (double x = 0; x < fullWidth; x += 60) {
                cairo_new_path(cr);
                cairo_arc(cr, x + 30, 200, 30, M_PI, 2 * M_PI);
                c.stroke(Colour::rgb(0xffffff), 4);
            }
            sun(c, offset + 880, 60, 40);
            break;
        case Scene::Shop:
            c.fillRect(0, 440, fullWidth, 200, Colour::rgb(0xc07a50));
            c.fillRect(0, 440, fullWidth, 14, Colour::rgb(0x8a4a2a));
            for (double x = 0; x < fullWidth; x += 80) c.fillRect(x, 0, 40, 30, Colour::rgb(0xff7ab0));
            break;
        case Scene::Quadrants: {
            const std::uint32_t colours[] = {0xd8ecff, 0xd8f7c8, 0xfff2a8, 0xffd2a0};
            const char* names[] = {"Winter", "Spring", "Summer", "Autumn"};
            // i % 2 is the column and i / 2 the row. The outer edges stretch to the canvas, while
            // the split stays at the design's middle: 568 on a 1136-wide canvas. Names are placed
            // by the design's halves, so they do not move towards the added bands.
            for (int i = 0; i < 4; ++i) {
                const double x = (i % 2) ? offset + 480 : 0;
                const double w = (i % 2) ? fullWidth - x : offset + 480;
                c.fillRect(x, (i / 2) * 320, w, 320, Colour::rgb(colours[i]));
                c.text(names[i], offset + 240 + (i % 2) * 480, (i / 2) * 320 + 16, 20, Colour::rgb(0x555566));
            }
            break;
        }
        case Scene::DayNight:
            c.fillRect(0, 0, offset + 480, 640, Colour::rgb(0xa8dcff));
            c.fillRect(offset + 480, 0, fullWidth - offset - 480, 640, Colour::rgb(0x1a2458));
            dots(c, offset + 480, 0, fullWidth - offset - 480, 640, 50, 2.5, Colour::rgb(0xfff6c0), 3);
            break;
        case Scene::Tray:
            tray(c, 515, fullWidth);
            break;
        case Scene::Plain:
            dots(c, 0, 0, fullWidth, 640, 14, 30, Colour::rgb(0xffffff), 9);
            break;
        case Scene::Grid:
            // The lines must match the cells in which the items are placed, and the narrow stage
            // has a grid of its own.
            gridLines(c, narrow ? DataArraysGame2::game2Screen5NarrowGrid : DataArraysGame2::game2Screen5Grid,
                      offset);
            break;
        case Scene::Corner:
            // The large picture peeks in at the bottom left: keep that corner quiet.
            dots(c, offset + 320, 0, fullWidth - offset - 320, 400, 12, 24, Colour::rgb(0xffffff), 13);
            break;
        case Scene::Kitchen:
            c.fillRect(0, 0, fullWidth, 330, Colour::rgb(0xfff3e0));
            c.fillRect(0, 330, fullWidth, 310, Colour::rgb(0xc98b4e));
            c.fillRect(0, 330, fullWidth, 10, Colour::rgb(0x8a5a2a));
            break;
        case Scene::Road:
            c.fillRect(0, 360, fullWidth, 80, Colour::rgb(0x55555f));
            tray(c, 440, fullWidth);
            c.roundedRect(offset + 280, 100, 440, 280, 20);
            c.stroke(Colour::rgb(0xffffff), 4, 0.7);
            break;
        case Scene::MusicRoom:
            c.fillRect(0, 520, fullWidth, 120, Colour::rgb(0x9a6a3a));
            // Ten notes, 96 apart, fill the design from 48 to 912; their heights step through 260,
            // 300 and 340.
            for (int i = 0; i < 10; ++i)
                c.text(i % 2 ? "♪" : "♫", offset + 48 + i * 96, 260 + (i % 3) * 40, 36,
                       Colour::rgb(0xffffff));
            break;
        case Scene::Farm:
            c.fillRect(0, 240, fullWidth, 400, Colour::rgb(0x7ccf5a));
            // Fence posts run from 215 to 265, across the edge of the grass at 240, and the rail
            // is drawn over them afterwards.
            for (double x = 0; x < fullWidth; x += 40) c.fillRect(x + 12, 215, 10, 50, Colour::rgb(0xffffff));
            c.fillRect(0, 230, fullWidth, 8, Colour::rgb(0xffffff));
            break;
        case Scene::SeasonAreas: {
            const std::uint32_t colours[] = {0xbfe0ff, 0xc8f0b0, 0xffe680, 0xffb870};
            const char* names[] = {"Winter", "Spring", "Summer", "Autumn"};
            const char* icons[] = {"❄", "❀", "☀", "☂"};
            const double xs[] = {117, 515, 117, 515};
            const double ys[] = {15, 15, 275, 275};
            // Areas of 380 by 250 leave gaps of 18 across and 10 down. The lower pair ends at 525,
            // just above the tray at 540, so moving or enlarging them means checking both.
            for (int i = 0; i < 4; ++i) {
                c.roundedRect(offset + xs[i], ys[i], 380, 250, 40);
                c.fill(Colour::rgb(colours[i]));
                c.label(icons[i], offset + xs[i] + 190, ys[i] + 110, 110,
                        Colour::rgb(colours[i]).mix(Colour::rgb(0x303040), 0.35));
                c.label(names[i], offset + xs[i] + 190, ys[i] + 215, 36, Colour::rgb(0x303040));
            }
            tray(c, 540, fullWidth);
            break;
        }
        case Scene::FarmTokens:
            c.fillRect(0, 280, fullWidth, 360, Colour::rgb(0x8fd46a));
            tray(c, 555, fullWidth);
            break;
        // Nothing to draw: scene() hands maze pages to maze() before it gets here. Naming the case
        // lets a compiler warn when a new Scene value is left out of the switch.
        case Scene::Maze:
            break;
    }
}

}  // namespace

// The view points at a string literal, so callers may keep it. An unknown page throws, as in every
// use of the table.
std::string_view ScenePainter::themeOf(int game, int screen) {
    return themeFor(game, screen).title;
}

void ScenePainter::background(int game, int screen) const {
    const double width = mCanvas.width();
    // 88 is half of 1136 - 960, so the design is centred only if a wide canvas is 1136 wide. The
    // narrow layout is chosen at exactly 960.
    scene(game, screen, width > 960 ? 88 : 0, width == 960);
}

void ScenePainter::scene(int game, int screen, double offset, bool narrow) const {
    const PageTheme& theme = themeFor(game, screen);
    const double width = mCanvas.width();
    // Leaves before the gradient, so the maze page gets neither sky nor scenery from here.
    if (theme.scene == Scene::Maze) {
        maze(offset, width);
        return;
    }
    mCanvas.verticalGradient(0, 0, width, 640, Colour::rgb(theme.top), Colour::rgb(theme.bottom));
    paintScenery(mCanvas, theme, offset, width, narrow);
}

// The corridors come from the plan's own path items, so the picture follows the tables when those
// are moved. The page is fixed as 3/4 and must agree with the row that has Scene::Maze. Only x
// takes the offset.
void ScenePainter::maze(double offset, double width) const {
    std::vector<MazePiece> pieces;
    for (const Placement& p : mPlan.page(3, 4).placements)
        if (p.item->design->look == Look::Path)
            pieces.push_back({p.x + static_cast<int>(offset), p.y, p.item->width, p.item->height});
    MazePainter::paint(mCanvas, static_cast<int>(width), 640, pieces);
}

void ScenePainter::thumbnail(int game, int screen) const {
    // The page drawn at its own size, as it looks once armed (every item at its table place, on its first
    // frame, in the frame as a wide stage shows it), then made small: pictures keep the size they have on
    // the page against its scenery.
    const Canvas page(960, 640);
    // A second painter on the private canvas reuses the background code. The offset is 0 as the
    // canvas is just the design frame, and `narrow` is false in spite of its width of 960, so the
    // wide stage's grid is drawn.
    ScenePainter(page, mPlan).scene(game, screen, 0, false);
    const ItemPainter items(page);
    // Path items are skipped because maze() has already painted them into the background. The
    // others are painted in table order, so a later one covers an earlier one where they overlap.
    for (const Placement& p : mPlan.page(game, screen).placements)
        if (p.item->design->look != Look::Path)
            items.paint(*p.item->design, p.item->width, p.item->height, 0, p.x, p.y);

    // A photo on a white card with the page's name in the card's own band below it, so that the caption
    // hides none of the page's pictures.
    const Canvas& c = mCanvas;
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double band = 26, margin = 5;
    // 1.5 is the page's 960 / 640, which makes both scale factors below equal. A card 191 high
    // gives a photo of 240 by 160, a scale of 0.25.
    const double photoH = h - band - margin, photoW = photoH * 1.5, photoX = (w - photoW) / 2;
    c.roundedRect(2, 2, w - 4, h - 4, 14);
    // The path is kept after filling so that the border can be stroked along the same outline.
    c.fillPreserve(Colour::rgb(0xffffff));
    c.stroke(Colour::rgb(0xdfe6f0), 3);
    // The rounded clip and the page's scale hold only up to the restore; the caption drawn after
    // it needs the card's own coordinates and lies outside the photo.
    cairo_save(cr);
    c.roundedRect(photoX, margin, photoW, photoH, 9);
    cairo_clip(cr);
    cairo_translate(cr, photoX, margin);
    cairo_scale(cr, photoW / page.width(), photoH / page.height());
    cairo_set_source_surface(cr, page.surface(), 0, 0);
    // The filter belongs to the current source pattern, and setting a source surface makes a new
    // one, so this has to come after that call and before the paint.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    c.text(themeFor(game, screen).title, w / 2, h - band / 2 - 1, 18, Colour::rgb(0x2b2b40), true, w - 24);
}

}  // namespace makeassets
