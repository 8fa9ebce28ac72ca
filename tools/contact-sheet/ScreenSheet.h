#pragma once
// One picture of many screens: each screen shrunk SCALE times and laid out in rows of `columns` under a
// title, its name written beneath it.
#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "host/display/BitmapData.h"

namespace contactsheet {

class ScreenSheet {
public:
    static constexpr int SCALE = 4;

    ScreenSheet(std::string title, int columns);

    // Screens are expected to be of one size (one run of the game); the first sets the cell size.
    void add(std::string name, const host::BitmapData& screen);
    // An opaque picture; std::logic_error when no screen was added.
    host::Ref<host::BitmapData> render() const;

    // Each thumbnail pixel is the mean of a SCALE x SCALE block of the screen: outlines and small
    // pictures stay visible where sampling one pixel in SCALE would drop them or make them shimmer.
    static host::Ref<host::BitmapData> shrink(const host::BitmapData& screen);

private:
    struct Tile {
        std::string name;
        host::Ref<host::BitmapData> thumbnail;
    };

    std::string mTitle;
    int mColumns;
    std::vector<Tile> mTiles;
};

}  // namespace contactsheet
