#pragma once

#include <span>
#include <string_view>

namespace makeassets {

// Non-speech sound synthesised by the generator: effects, instrument phrases and the background tracks.
enum class Sfx {
    None,
    Boing,
    Giggle,
    Squeak,
    Fanfare,
    Trumpet,
    Flute,
    Violin,
    Accordion,
    Piano,
    Drum,
    Guitar,
    MenuMusic,
    Game1Music,
    Game2Music,
    Game3Music
};

// What one sound URL of the game's tables sounds like: optional spoken text, with an optional synthesised
// sound before and after it.
struct SoundDesign {
    std::string_view url;
    std::string_view text;
    Sfx before;
    Sfx after;
};

struct SoundDesigns {
    SoundDesigns() = delete;

    static std::span<const SoundDesign> all();
    static const SoundDesign* find(std::string_view url);
};

}  // namespace makeassets
