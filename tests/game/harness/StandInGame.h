#pragma once
// A game screen set for tests of the shell, in place of the real games: it reports its first screen
// ready ("assetsLoaded") LOAD_SECONDS after it reaches the stage (a MotionTween wait, as the games time
// their steps), and the test presses its home and music buttons by calling home() and music(). With a
// `description`, it first asks the texture library for it and the atlas `atlas`, as a game loads its
// first page, and reports ready only once they are in.
//
//     ScopedGame standIn(2);           // game 2 opens a StandInGame while this lives
//     game.chooseScreen(2, 4);
#include <cstdint>
#include <string>
#include <string_view>

#include "game/views/GameScreenSet.h"
#include "game/views/MainView.h"

namespace game::test {

class StandInGame final : public views::GameScreenSet {
public:
    static constexpr double LOAD_SECONDS = 1;

    StandInGame();

    // The texture description and atlas of its first page; none by default.
    std::string description;
    std::string atlas;

    // What its home button does: "changeGameScreen" with both numbers 0.
    void home();
    // What its music buttons do: "backgroundSoundControl" with `soundState`.
    void music(std::string_view soundState);

    void removeGameListeners() override { ++removeGameListenersCalls; }
    int removeGameListenersCalls = 0;

private:
    void onAddedToStage();
    void loaded();
};

// Registers StandInGame as game `gameNumber`'s screen set for its lifetime, putting back what was there.
// Its views load `description` and `atlas` first when given.
class ScopedGame {
public:
    explicit ScopedGame(std::int32_t gameNumber, std::string description = {}, std::string atlas = {});
    ~ScopedGame();
    ScopedGame(const ScopedGame&) = delete;
    ScopedGame& operator=(const ScopedGame&) = delete;

private:
    std::int32_t mGameNumber;
    views::MainView::GameFactory mPrevious;
};

}  // namespace game::test
