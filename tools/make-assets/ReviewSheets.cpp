/*
 * Lays pictures that are already on disk out on contact sheets and writes those as PNG files. For
 * an atlas, the packing is computed again from the plan to learn where each frame lies, and the
 * frames are then cut from the loaded image, so the image must have been written from the same
 * plan. The catalogue sheet needs no plan: it shrinks whole pictures into a fixed grid. Both draw
 * the checkerboard first and the picture over it.
 */
#include "ReviewSheets.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AssetPlan.h"
#include "AtlasWriter.h"
#include "Canvas.h"
#include "game/data/AssetsCatalogueData.h"

namespace makeassets {
namespace {

const Colour kSheet = Colour::rgb(0x404048);
const Colour kText = Colour::rgb(0xffffff);

// A light checkerboard under a picture shows where it is transparent.
void checkerboard(const Canvas& c, double x, double y, double w, double h) {
    c.fillRect(x, y, w, h, Colour::rgb(0xe4e4ea));
    constexpr double kSquare = 10;
    // Odd rows start one square in, which makes the pattern alternate. Squares are cut at the far
    // edges: with w = 25 the one at cx = 20 is 5 wide.
    for (double cy = 0; cy < h; cy += kSquare)
        for (double cx = static_cast<int>(cy / kSquare) % 2 ? kSquare : 0; cx < w; cx += 2 * kSquare)
            c.fillRect(x + cx, y + cy, std::min(kSquare, w - cx), std::min(kSquare, h - cy),
                       Colour::rgb(0xc8c8d0));
}

void paintPart(const Canvas& target, const Canvas& source, double sx, double sy, double w, double h, double x,
               double y, double scale) {
    cairo_t* cr = target.cr();
    // The clip is set after the scaling, so w and h count source pixels. It keeps neighbouring
    // frames of an atlas out, while the offset of -sx, -sy brings the wanted corner to the origin.
    // The restore drops clip and transform for the next caller.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, source.surface(), -sx, -sy);
    cairo_paint(cr);
    cairo_restore(cr);
}

void atlasSheet(const AtlasPlan& atlas, const std::filesystem::path& assetsRoot,
                const std::filesystem::path& output) {
    int width = 0, height = 0;
    const std::vector<AtlasWriter::Region> regions = AtlasWriter::pack(atlas, width, height);
    // The plan's folder starts with "assets", which assetsRoot already stands for, so that part is
    // taken off before joining.
    const Canvas image =
        Canvas::fromPng(assetsRoot / std::filesystem::path(atlas.folder).lexically_relative("assets") /
                        (atlas.stem + ".png"));
    // Keyed by the item's address in atlas.items, which is how the rows below find their frames.
    // The values point into `regions`, which must stay unchanged while the map is in use.
    std::map<const AtlasItem*, std::vector<const AtlasWriter::Region*>> framesOf;
    for (const AtlasWriter::Region& r : regions) framesOf[r.item].push_back(&r);

    constexpr double kLabel = 230, kGap = 12;
    double sheetWidth = 0, sheetHeight = kGap;
    for (const AtlasItem& item : atlas.items) {
        // The widest row decides: 4 frames of 100 need 230 + 4 * 112 + 12 = 690. A row is at least
        // 40 high, to leave room for its two label lines beside a small picture.
        sheetWidth = std::max(sheetWidth, kLabel + item.design->frames * (item.width + kGap) + kGap);
        sheetHeight += std::max(item.height, 40) + kGap;
    }
    Canvas sheet(static_cast<int>(sheetWidth), static_cast<int>(sheetHeight));
    sheet.fillRect(0, 0, sheet.width(), sheet.height(), kSheet);
    double y = kGap;
    for (const AtlasItem& item : atlas.items) {
        const double rowHeight = std::max(item.height, 40);
        sheet.text(item.design->prefix, kLabel / 2, y + rowHeight / 2 - 9, 15, kText, true, kLabel - 16);
        sheet.text(item.design->word, kLabel / 2, y + rowHeight / 2 + 11, 13, kText, false, kLabel - 16);
        std::vector<const AtlasWriter::Region*> frames = framesOf[&item];
        // Rows read in frame order, whatever order the packing gave.
        std::sort(frames.begin(), frames.end(), [](auto* a, auto* b) { return a->frame < b->frame; });
        double x = kLabel;
        for (const AtlasWriter::Region* r : frames) {
            checkerboard(sheet, x, y, item.width, item.height);
            paintPart(sheet, image, r->x, r->y, item.width, item.height, x, y, 1);
            x += item.width + kGap;
        }
        y += rowHeight + kGap;
    }
    sheet.writePng(output);
}

void catalogueSheet(const std::filesystem::path& assetsRoot, const std::filesystem::path& output) {
    std::vector<std::filesystem::path> files{"loader.png", "logo.png"};
    for (const game::data::CataloguePicture& p : game::data::AssetsCatalogueData::pictures)
        files.push_back(std::filesystem::path(p.file).lexically_relative("assets"));
    constexpr int kCellW = 300, kCellH = 230, kColumns = 10;
    // Rounds up, so a part-filled last row still gets its place: 23 files make 3 rows.
    const int rows = static_cast<int>((files.size() + kColumns - 1) / kColumns);
    Canvas sheet(kCellW * kColumns, kCellH * rows);
    sheet.fillRect(0, 0, sheet.width(), sheet.height(), kSheet);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCellW,
                     y = static_cast<double>(i / kColumns) * kCellH;
        const Canvas picture = Canvas::fromPng(assetsRoot / files[i]);
        // Fits the picture into 284 by 190, which leaves room for the margins and the name below,
        // and never enlarges it. A 1136 by 640 picture gets min(0.25, 0.297, 1) = 0.25.
        const double scale =
            std::min({(kCellW - 16.0) / picture.width(), (kCellH - 40.0) / picture.height(), 1.0});
        checkerboard(sheet, x + 8, y + 8, picture.width() * scale, picture.height() * scale);
        paintPart(sheet, picture, 0, 0, picture.width(), picture.height(), x + 8, y + 8, scale);
        sheet.text(files[i].string(), x + kCellW / 2.0, y + kCellH - 16, 12, kText, false, kCellW - 10);
    }
    sheet.writePng(output);
}

}  // namespace

void ReviewSheets::write(const std::filesystem::path& assetsRoot, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const AssetPlan plan = AssetPlan::fromTables();
    for (const AtlasPlan& atlas : plan.atlases())
        atlasSheet(atlas, assetsRoot, folder / (atlas.name + ".png"));
    catalogueSheet(assetsRoot, folder / "catalogue.png");
}

}  // namespace makeassets
