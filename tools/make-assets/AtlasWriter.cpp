/*
 * Lays out an atlas's frames in the smallest listed picture that holds them, then writes the
 * picture, its XML and two manifest entries. The layout from pack drives both the painting and the
 * XML, so the coordinates in the two agree. Regions point to the items of the atlas they came
 * from, which therefore has to outlive them.
 */
#include "AtlasWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "Canvas.h"
#include "ItemPainter.h"

namespace makeassets {
namespace {

// Covers what a double-quoted attribute needs; an apostrophe may stay as it is. Working one input
// character at a time keeps the added ampersands from being escaped again: a&b becomes a&amp;b.
std::string xmlEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Shelf packing, tallest first: simple, stable, and dense enough for cards of similar heights.
bool packInto(std::vector<AtlasWriter::Region>& regions, int width, int height) {
    // Three 100x50 frames in a width of 256 land at x = 0 and x = 102; the third would end at 304,
    // so it starts a new shelf at y = 50 + 2 = 52.
    int x = 0, y = 0, shelf = 0;
    for (AtlasWriter::Region& r : regions) {
        const int w = r.item->width, h = r.item->height;
        // Without this test a frame wider than the picture would wrap to a new shelf and still
        // stick out.
        if (w > width) return false;
        if (x + w > width) {
            x = 0;
            y += shelf + AtlasWriter::kPadding;
            shelf = 0;
        }
        // On failure some regions already have places; the next attempt overwrites them from the
        // start.
        if (y + h > height) return false;
        r.x = x;
        r.y = y;
        x += w + AtlasWriter::kPadding;
        shelf = std::max(shelf, h);
    }
    return true;
}

}  // namespace

// Frames count from 0 but names from 1, so frame 11 ends in "0012".
std::string AtlasWriter::frameName(std::string_view prefix, int frame) {
    char counter[16];
    std::snprintf(counter, sizeof counter, "%04d", frame + 1);
    return std::string(prefix) + counter;
}

std::vector<AtlasWriter::Region> AtlasWriter::pack(const AtlasPlan& atlas, int& width, int& height) {
    std::vector<Region> regions;
    for (const AtlasItem& item : atlas.items)
        for (int f = 0; f < item.design->frames; ++f)
            regions.push_back({frameName(item.design->prefix, f), &item, f, 0, 0});
    // Stable, so frames of equal height keep their item and frame order and the same plan gives
    // the same layout.
    std::stable_sort(regions.begin(), regions.end(),
                     [](const Region& a, const Region& b) { return a.item->height > b.item->height; });
    const int sizes[][2] = {{256, 256}, {512, 256}, {512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}};
    for (const auto& size : sizes) {
        if (packInto(regions, size[0], size[1])) {
            width = size[0];
            height = size[1];
            return regions;
        }
    }
    throw std::runtime_error(atlas.name + ": frames do not fit into 2048x1024");
}

void AtlasWriter::write(const AtlasPlan& atlas, const std::filesystem::path& assetsRoot, Manifest& manifest) {
    int width = 0, height = 0;
    const std::vector<Region> regions = pack(atlas, width, height);
    // assetsRoot already is the assets folder, so the leading "assets" is dropped:
    // "assets/mainMenu/elements" becomes "mainMenu/elements" below it.
    const std::filesystem::path folder =
        assetsRoot / std::filesystem::path(atlas.folder).lexically_relative("assets");
    std::filesystem::create_directories(folder);

    Canvas canvas(width, height);
    const ItemPainter painter(canvas);
    for (const Region& r : regions)
        painter.paint(*r.item->design, r.item->width, r.item->height, r.frame, r.x, r.y);
    canvas.writePng(folder / (atlas.stem + ".png"));

    std::ofstream xml(folder / (atlas.stem + ".xml"), std::ios::trunc);
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" << atlas.stem
        << ".png\">\n";
    // Regions are in height order, so pointers to them are sorted by name for the XML.
    std::vector<const Region*> byName;
    for (const Region& r : regions) byName.push_back(&r);
    std::sort(byName.begin(), byName.end(),
              [](const Region* a, const Region* b) { return a->name < b->name; });
    for (const Region* r : byName)
        xml << "  <SubTexture name=\"" << xmlEscaped(r->name) << "\" x=\"" << r->x << "\" y=\"" << r->y
            << "\" width=\"" << r->item->width << "\" height=\"" << r->item->height << "\"/>\n";
    xml << "</TextureAtlas>\n";
    // A stream keeps its failed state, so this one test also catches a file that could not be
    // opened.
    if (!xml) throw std::runtime_error((folder / (atlas.stem + ".xml")).string() + ": cannot write");

    // One entry per item, as prefix, frame count and size: two 90x60 frames of "select_" read
    // "select_x2@90x60".
    std::string frames;
    for (const AtlasItem& item : atlas.items)
        frames += std::string(frames.empty() ? "" : " ") + std::string(item.design->prefix) + "x" +
                  std::to_string(item.design->frames) + "@" + std::to_string(item.width) + "x" +
                  std::to_string(item.height);
    const std::string relative =
        std::filesystem::path(atlas.folder).lexically_relative("assets").string() + "/" + atlas.stem;
    manifest.add(
        {relative + ".png", "atlas-image", std::to_string(width) + "x" + std::to_string(height), frames});
    manifest.add({relative + ".xml", "atlas-xml", "", std::to_string(regions.size()) + " regions"});
}

}  // namespace makeassets
