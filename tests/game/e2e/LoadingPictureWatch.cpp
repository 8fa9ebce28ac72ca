#include "LoadingPictureWatch.h"

namespace game::test {

LoadingPictureWatch::LoadingPictureWatch(GameHarness& game) : mGame(game) {
    game.eachFrame([this] { look(); });
}

void LoadingPictureWatch::look() {
    const bool shown = mGame.app().preloader().parent() == &mGame.app();
    if (shown && !showing()) mShowings.push_back({mGame.nowMs(), -1, false});
    if (!shown && showing()) mShowings.back().toMs = mGame.nowMs();
    if (!shown) return;
    // A view left behind (disposed, off the tree) takes no input whatever its flag says.
    if (const auto* page = mGame.page(); page && page->armed()) mShowings.back().overArmedPage = true;
}

}  // namespace game::test
