#include "game/views/sub/MatchingPlaces.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace game::views::sub {
namespace {

using host::geom::Rectangle;

// A cab, two wheel places with one picture, and a lamp, side by side; a piece dropped over a place is
// a small square in its middle.
constexpr std::string_view kFaces[] = {"kabina_", "koleso_", "koleso_", "fara_"};
const std::vector<Rectangle> kPlaces = {
    {0, 0, 100, 100}, {200, 0, 100, 100}, {400, 0, 100, 100}, {600, 0, 100, 100}};

Rectangle over(std::size_t place) {
    return {kPlaces[place].x + 40, 40, 20, 20};
}

TEST(MatchingPlaces, APieceFitsEveryFreePlaceOfItsKindAndNoOther) {
    const MatchingPlaces places(kFaces);
    struct Case {
        std::size_t piece;
        std::size_t droppedOver;
        std::optional<std::size_t> takes;
    } cases[] = {
        {0, 0, 0},             // the cab on its own place
        {0, 1, std::nullopt},  // the cab on a wheel place
        {1, 2, 2},             // either wheel on the other wheel's place
        {2, 1, 1},
        {1, 3, std::nullopt},  // a wheel on the lamp's place
        {3, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(places.placeFor(c.piece, kPlaces, over(c.droppedOver)), c.takes)
            << "piece " << c.piece << " over place " << c.droppedOver;
    EXPECT_EQ(places.placeFor(1, kPlaces, {150, 40, 20, 20}), std::nullopt) << "between the places";
}

TEST(MatchingPlaces, ATakenPlaceTakesNoOtherPiece) {
    MatchingPlaces places(kFaces);
    places.take(2);
    EXPECT_EQ(places.placeFor(1, kPlaces, over(2)), std::nullopt);
    EXPECT_EQ(places.placeFor(2, kPlaces, over(1)), 1u) << "the other wheel takes the place that is left";
    EXPECT_EQ(places.placeFor(2, kPlaces, over(2)), std::nullopt) << "not even on its own place";
}

// A piece over two places of its kind takes its own one while it is free, else the free one.
TEST(MatchingPlaces, APieceOverTwoPlacesOfItsKindTakesItsOwnFirst) {
    const std::vector<Rectangle> overlapping = {{0, 0, 100, 100}, {200, 0, 100, 100}, {280, 0, 100, 100}};
    constexpr std::string_view faces[] = {"kabina_", "koleso_", "koleso_"};
    const Rectangle across{270, 40, 20, 20};
    MatchingPlaces places(faces);
    EXPECT_EQ(places.placeFor(2, overlapping, across), 2u);
    EXPECT_EQ(places.placeFor(1, overlapping, across), 1u);
    places.take(1);
    EXPECT_EQ(places.placeFor(1, overlapping, across), 2u);
}

}  // namespace
}  // namespace game::views::sub
