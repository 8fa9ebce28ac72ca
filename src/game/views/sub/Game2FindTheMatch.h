#pragma once

namespace game::views::sub {

// The find-the-match task of game 2's screen 8: a large picture peeks in at the bottom-left corner; a tap
// on it asks which of the ten small pictures shows the same thing. This class holds the task's state and
// its rules; the view moves the pictures and plays the voices.
//
// The large pictures come in turn, starting with entry 1, and continue where they stopped when the child
// comes back to the screen during the same visit of the game.
class Game2FindTheMatch {
public:
    enum class Screen8State { state1, state2 };  // no question asked / the question of the large picture
    enum class Answer { name, right, wrong };     // what a tap on a small picture means

    // Moves on to the next large picture and forgets any question; returns its index.
    int nextPicture();
    // The large picture was tapped: its question is asked, and small picture `picture` answers it.
    void ask(int picture);
    // A tap on small picture `smallPicture`: before a question it only names the picture; during one it is
    // the right or a wrong answer. A right answer leaves the question standing until the next picture.
    Answer answer(int smallPicture) const;

    int colorNumber() const noexcept { return mColorNumber; }
    Screen8State screen8State() const noexcept { return mScreen8State; }

    // Where the layer of large picture `picture` waits, wholly beyond the left edge and standing on the
    // bottom edge of a stage `stageHeight` high, and how far it peeks in. These ignore the wide stage's
    // content offset: the picture peeks in at the stage's own left edge.
    static double hiddenX(int picture);
    static double peekX(int picture);
    static double restY(int picture, double stageHeight);
    // Where the whole picture is in view while its question is asked.
    static constexpr double questionX = 10;

private:
    int mColorNumber = 0;
    int mCorrItem8Number = 0;
    Screen8State mScreen8State = Screen8State::state1;
};

}  // namespace game::views::sub
