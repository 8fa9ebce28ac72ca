#pragma once
// The page kinds whose items answer taps: tap-to-hear, state toggle, find-the-match, instruments, feed.
// Each is made from its row: the page's item tables and the voices its taps say.
#include <cstddef>
#include <limits>
#include <string_view>

#include "game/views/GamePage.h"
#include "host/core/Ref.h"

namespace game::views {

namespace sub {
class Game2FindTheMatch;
class InstrumentQuestion;
}  // namespace sub

// A page whose every item answers touches from the moment it is placed.
class TapPage : public GamePage {
public:
    void placed(Group group, Item& item) final;

protected:
    using GamePage::GamePage;
    virtual void onTouch(prism::events::TouchEvent& event) = 0;
};

// A picture says its name when touched, then plays its frames once or dips while the finger is down.
class TapToHear final : public TapPage {
public:
    struct Row {
        using Kind = TapToHear;
        ItemTables items;
        // Picture k says voices[k]; the pictures from `drawnFrom` on each say one of the voices from
        // there on, drawn at random at every touch.
        data::StringTable voices;
        std::size_t drawnFrom = std::numeric_limits<std::size_t>::max();
        // Or a rule chooses the voice at every touch (rotations that outlive the page).
        std::string_view (*voiceOf)(int picture) = nullptr;
    };

    TapToHear(PagedGameScreens& view, const Row& row);

private:
    void onTouch(prism::events::TouchEvent& event) override;
    std::string_view voice(int picture) const;

    Row mRow;
};

// A picture turns between its two frames (a numeral and its counted objects), saying each as it shows it.
class StateToggle final : public TapPage {
public:
    struct Row {
        using Kind = StateToggle;
        ItemTables items;
        data::StringTable firstFrameVoices;
        data::StringTable secondFrameVoices;
    };

    StateToggle(PagedGameScreens& view, const Row& row);

private:
    void onTouch(prism::events::TouchEvent& event) override;

    Row mRow;
};

// Small pictures that say their names, and a large picture that peeks in at the bottom-left corner from
// a layer beneath them once the page is armed: a tap brings it into view and asks for its small twin, a
// right answer sends it away and brings the next one. The task's state belongs to the game's view, so
// the large pictures go on where they stopped when the page is visited again.
class FindTheMatch final : public TapPage {
public:
    struct Row {
        using Kind = FindTheMatch;
        ItemTables items;
        data::StringTable names;         // said by a small picture before a question
        data::StringTable pictures;      // the large pictures' prefixes
        data::StringTable questions;     // asked by large picture n
        data::StringTable rightAnswers;  // said by the right small picture
    };

    FindTheMatch(PagedGameScreens& view, const Row& row, sub::Game2FindTheMatch& task,
                 prism::display::Sprite& layer);
    void filled() override;
    void turning() override;

private:
    void onTouch(prism::events::TouchEvent& event) override;
    // The next large picture peeks in.
    void bringPicture();
    void onPictureTouch(prism::events::TouchEvent& event);

    Row mRow;
    sub::Game2FindTheMatch& mTask;
    prism::display::Sprite& mLayer;
};

// Instruments that answer the question their button asks: the button draws an instrument and plays
// its question (or repeats the open one); a touch on the instrument asked for says its answer.
class Instruments final : public TapPage {
public:
    struct Row {
        using Kind = Instruments;
        ItemTables items;
        data::StringTable questions;
        data::StringTable answers;
    };

    Instruments(PagedGameScreens& view, const Row& row, sub::InstrumentQuestion& question);
    // The question button comes after the last instrument.
    void filled() override;
    void buttonTriggered(prism::display::Button& button) override;

    prism::display::Button* button() const noexcept { return mButton.get(); }

private:
    void onTouch(prism::events::TouchEvent& event) override;

    Row mRow;
    sub::InstrumentQuestion& mQuestion;
    host::Ref<prism::display::Button> mButton;
};

// Animals to feed: a tap turns an animal to its fed frame, says its voice, and takes its food token away;
// every animal fed completes the page. The animals answer taps even while they slide in; the page's
// instruction is said when the last token is there.
class Feed final : public GamePage {
public:
    struct Row {
        using Kind = Feed;
        ItemTables animals;
        ItemTables tokens;
        data::StringTable voices;
        std::string_view instruction;
    };

    Feed(PagedGameScreens& view, const Row& row);
    void placed(Group group, Item& item) override;
    void filled() override;

private:
    void onTouch(prism::events::TouchEvent& event);

    Row mRow;
};

}  // namespace game::views
