#pragma once

#include <string_view>

namespace game::views::sub {

// Chooses the voice of a tapped picture on the seasons, day-and-night and polite-words screens of game 2.
// Each season and each of day and night has several voices that a picture speaks in turn; the counters
// belong to the class, not to a view, so a child who leaves the screen or the whole game and comes back
// hears the next voice, not the first one again. A polite-word picture picks one of its voices at random.
struct Game2GetSoundLink {
    Game2GetSoundLink() = delete;

    // The voice for a tap on picture `itemNumber` of screen `screenNumber`; empty for a picture that has no
    // voice here (screens 3, 5, 6, 7 and 8 choose their voices themselves).
    static std::string_view getLink(int screenNumber, int itemNumber);

    // Starts every rotation again at its first voice. The game never calls it (the counters live as long
    // as the process); a test that needs to know where a rotation stands does.
    static void resetCounters();

private:
    // Next voice of the winter, spring, summer and autumn pictures of screen 1.
    static int text1;
    static int text2;
    static int text3;
    static int text4;
    // Next voice of the day and night pictures of screen 2.
    static int text21;
    static int text22;
};

}  // namespace game::views::sub
