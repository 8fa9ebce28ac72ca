#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "game/data/TableTypes.h"
#include "host/geom/Rectangle.h"

namespace game::views::sub {

// The places of a drag-to-target page and which of them are taken. Piece k belongs on place k, and just
// as well on any other place showing the same picture: places with one face are one kind, so the truck's
// two wheels, one picture, fit either wheel place. Each place takes one piece.
class MatchingPlaces {
public:
    // `faces`: the places' texture prefixes, by index.
    explicit MatchingPlaces(data::StringTable faces);

    // The free place of piece `k`'s kind that the piece overlaps, its own place first, then in index
    // order; none when it overlaps no such place. `places` are the places' bounds by index.
    std::optional<std::size_t> placeFor(std::size_t k, std::span<const host::geom::Rectangle> places,
                                        const host::geom::Rectangle& piece) const;
    void take(std::size_t place) { mTaken.at(place) = true; }

private:
    bool fits(std::size_t k, std::size_t place, std::span<const host::geom::Rectangle> places,
              const host::geom::Rectangle& piece) const;

    data::StringTable mFaces;
    std::vector<bool> mTaken;
};

}  // namespace game::views::sub
