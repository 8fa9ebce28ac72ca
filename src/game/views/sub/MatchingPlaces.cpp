/*
 * Chooses a drop place by picture; placeFor() only answers, and a place stays free until the
 * caller reports it through take().
 */
#include "game/views/sub/MatchingPlaces.h"

namespace game::views::sub {

MatchingPlaces::MatchingPlaces(data::StringTable faces) : mFaces(faces), mTaken(faces.size(), false) {}

std::optional<std::size_t> MatchingPlaces::placeFor(std::size_t k,
                                                    std::span<const host::geom::Rectangle> places,
                                                    const host::geom::Rectangle& piece) const {
    // The own place is asked first because the loop would prefer a lower index: with faces a, b,
    // b, piece 2 overlapping both b places gets 2, not 1.
    if (fits(k, k, places, piece)) return k;
    for (std::size_t place = 0; place < places.size(); ++place)
        if (fits(k, place, places, piece)) return place;
    return std::nullopt;
}

bool MatchingPlaces::fits(std::size_t k, std::size_t place, std::span<const host::geom::Rectangle> places,
                          const host::geom::Rectangle& piece) const {
    // The bounds tests must stay ahead of the indexing they guard.
    return place < places.size() && place < mFaces.size() && k < mFaces.size() && !mTaken[place] &&
           mFaces[place] == mFaces[k] && places[place].intersects(piece);
}

}  // namespace game::views::sub
