/*
 * Decides whether a dropped piece lies on a target it fits. The first overlapped target's index
 * picks the word, and that word is looked for in the piece's face.
 */
#include "game/views/sub/SortingRule.h"

#include "game/views/sub/FirstOverlap.h"

namespace game::views::sub {
namespace {

constexpr std::string_view kBasketWords[] = {"fruit", "veg"};
constexpr std::string_view kSeasonWords[] = {"winter", "spring", "summer", "autumn"};

}  // namespace

std::span<const std::string_view> SortingRule::targetWords(int screenNumber) {
    switch (screenNumber) {
        case 1:
            return kBasketWords;
        case 6:
            return kSeasonWords;
        default:
            return {};
    }
}

bool SortingRule::belongs(std::string_view face, std::string_view word) {
    return face.find(word) != std::string_view::npos;
}

bool SortingRule::liesInOwnTarget(std::span<const host::geom::Rectangle> targets,
                                  std::span<const std::string_view> words, std::string_view face,
                                  const host::geom::Rectangle& piece) {
    const auto found = FirstOverlap::in(targets, piece);
    // An index past the words counts as a miss, so a page without words (an empty span) accepts no
    // piece.
    return found && *found < words.size() && belongs(face, words[*found]);
}

}  // namespace game::views::sub
