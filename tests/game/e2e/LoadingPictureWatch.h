#pragma once
// Watches, frame by frame, when the loading picture is on the screen: each showing from its first frame to
// its last, and whether a page already taking input lay beneath it (the child would see the loading
// picture over a page that is ready).
#include <cstdint>
#include <vector>

#include "GameHarness.h"

namespace game::test {

class LoadingPictureWatch {
public:
    struct Showing {
        std::int32_t fromMs;
        std::int32_t toMs;  // the first frame without it; -1 while it shows
        bool overArmedPage;
    };

    // Watches every frame `game` runs from now on; `game` must outlive the watch's use.
    explicit LoadingPictureWatch(GameHarness& game);

    bool showing() const { return !mShowings.empty() && mShowings.back().toMs < 0; }
    const std::vector<Showing>& showings() const { return mShowings; }

private:
    void look();

    GameHarness& mGame;
    std::vector<Showing> mShowings;
};

}  // namespace game::test
