/*
 * Gathers the start-up, catalogue and atlas pictures into one list of paths, then draws them in
 * that order on a ten-column grid. The paths are relative to the assets root and double as
 * captions.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "AssetPlan.h"
#include "Canvas.h"
#include "game/data/AssetsCatalogueData.h"

namespace makeassets {

void ContactSheet::write(const std::filesystem::path& assetsRoot, const std::filesystem::path& output) {
    std::vector<std::filesystem::path> files{"loader.png", "logo.png"};
    // Table paths start at the assets folder, so its name is taken off before the root is joined
    // on.
    for (const game::data::CataloguePicture& p : game::data::AssetsCatalogueData::pictures)
        files.push_back(std::filesystem::path(p.file).lexically_relative("assets"));
    const AssetPlan plan = AssetPlan::fromTables();
    for (const AtlasPlan& atlas : plan.atlases())
        files.push_back(std::filesystem::path(atlas.folder).lexically_relative("assets") /
                        (atlas.stem + ".png"));

    constexpr int kCellW = 300, kCellH = 230, kColumns = 10;
    // Rounds up so a part-filled last row still gets its space: 23 files need 3 rows.
    const int rows = static_cast<int>((files.size() + kColumns - 1) / kColumns);
    Canvas sheet(kCellW * kColumns, kCellH * rows);
    sheet.fillRect(0, 0, sheet.width(), sheet.height(), Colour::rgb(0x404048));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCellW,
                     y = static_cast<double>(i / kColumns) * kCellH;
        const Canvas picture = Canvas::fromPng(assetsRoot / files[i]);
        // The cap of 1.0 keeps small pictures at their own size. A 600 by 400 picture gets 284 /
        // 600, about 0.47, the tighter of its two limits.
        const double scale =
            std::min({(kCellW - 16.0) / picture.width(), (kCellH - 40.0) / picture.height(), 1.0});
        // A checkerboard shows where pictures are transparent.
        sheet.fillRect(x + 8, y + 8, picture.width() * scale, picture.height() * scale,
                       Colour::rgb(0x9a9aa0));
        cairo_t* cr = sheet.cr();
        // Saving and restoring confines the shift and scale to this picture; otherwise they would
        // build up from cell to cell.
        cairo_save(cr);
        cairo_translate(cr, x + 8, y + 8);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        sheet.text(files[i].string(), x + kCellW / 2.0, y + kCellH - 16, 12, Colour::rgb(0xffffff), false,
                   kCellW - 10);
    }
    sheet.writePng(output);
}

}  // namespace makeassets
