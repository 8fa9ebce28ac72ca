#pragma once

#include <string>
#include <vector>

#include "ItemDesign.h"
#include "SoundDesign.h"

namespace makeassets {

// One prefix of an atlas with the size its frames are drawn at.
struct AtlasItem {
    const ItemDesign* design;
    int width;
    int height;
};

// Where a page's table puts an item, in the 960x640 design frame.
struct Placement {
    const AtlasItem* item;
    int x;
    int y;
};

struct AtlasPlan {
    std::string name;    // the texture library's image name
    std::string folder;  // description folder, relative to the application directory
    std::string stem;    // image and atlas XML file name without extension
    int game = 0;        // 0 for the main menu
    int screen = 0;
    std::vector<AtlasItem> items;
    std::vector<Placement> placements;
};

struct SoundPlan {
    std::string url;
    std::string file;  // relative to the application directory
    const SoundDesign* design;
};

// Everything the game's content tables ask for, joined with the art and sound designs. Building it fails
// with a message naming the entry when a table names something that has no design, or a design is left
// over that no table uses, so the tables stay the single source of truth.
class AssetPlan {
public:
    static AssetPlan fromTables();

    const std::vector<AtlasPlan>& atlases() const { return mAtlases; }
    const std::vector<SoundPlan>& sounds() const { return mSounds; }
    const AtlasPlan& page(int game, int screen) const;

    // "../assets/X" -> "assets/X"
    static std::string fileOfUrl(std::string_view url);

private:
    AssetPlan() = default;
    void addAtlas(AtlasPlan atlas);
    void addSound(std::string_view url);
    void checkEveryDesignIsUsed() const;

    std::vector<AtlasPlan> mAtlases;
    std::vector<SoundPlan> mSounds;
};

}  // namespace makeassets
