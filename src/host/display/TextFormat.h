#pragma once
// Character and paragraph settings of a native TextField.
//
// Fonts: the native layer draws with the DejaVu faces of the system (package fonts-dejavu-core).
//   "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono" (any letter case) use that family;
//   every other name ("Verdana" among them) uses DejaVu Sans, the nearest match to the sans-serif
//   faces the game's texts were laid out for.
// Bold and italic pick the family's bold and oblique/italic files. Underline draws a line under each
// line of text at the face's own underline position and thickness. Kerning applies the face's kerning
// pairs between neighbouring letters (off by default, as on the platform).
#include <cstdint>
#include <string>

namespace host {

enum class TextFormatAlign { Left, Center, Right };

struct TextFormat {
    std::string font = "DejaVu Sans";
    double size = 12;            // pixels
    std::uint32_t color = 0;     // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    TextFormatAlign align = TextFormatAlign::Left;
    bool underline = false;
    bool kerning = false;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace host
