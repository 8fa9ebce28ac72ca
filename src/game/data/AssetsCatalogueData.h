#pragma once

#include <array>
#include <string_view>

namespace game::data {

// One compiled-in picture of the bitmap catalogue: its key and the picture file it names, relative to the
// application directory. Keys keep their historic spellings ("Backgroung", "PlaySound" for the picture
// "playState") because callers build them by name.
struct CataloguePicture {
    std::string_view key;
    std::string_view file;
};

// The catalogue's pictures in declaration order.
struct AssetsCatalogueData {
    AssetsCatalogueData() = delete;

    static constexpr std::size_t pictureCount = 85;
    static const std::array<CataloguePicture, pictureCount> pictures;

    // The picture a key names, or nullptr for a name outside the catalogue.
    static const CataloguePicture* find(std::string_view key);
};

}  // namespace game::data
