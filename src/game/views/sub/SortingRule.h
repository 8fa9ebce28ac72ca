#pragma once
#include <span>
#include <string_view>

#include "host/geom/Rectangle.h"

namespace game::views::sub {

// The rule of game 3's sorting pages (1: fruit and vegetables into two baskets; 6: pictures into four
// season fields). Each target has a word; a piece belongs to the target whose word its face (texture
// prefix) contains, and it is judged only by the first target, in index order, that it overlaps.
struct SortingRule {
    SortingRule() = delete;

    // The target words of a sorting page, by target index; empty for any other page.
    static std::span<const std::string_view> targetWords(int screenNumber);
    // True when the word occurs anywhere in the face ("fruit" in "fruit_apple").
    static bool belongs(std::string_view face, std::string_view word);
    // True when the first target that overlaps the piece is one the piece belongs to. `targets` are the
    // targets' bounds by index, parallel to `words`.
    static bool liesInOwnTarget(std::span<const host::geom::Rectangle> targets,
                                std::span<const std::string_view> words, std::string_view face,
                                const host::geom::Rectangle& piece);
};

}  // namespace game::views::sub
