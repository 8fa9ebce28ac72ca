#include "LoadingPictureWatch.h"

#include "game/views/PagedGameScreens.h"

namespace game::test {

LoadingPictureWatch::LoadingPictureWatch(GameHarness& game) : mGame(game) {
    game.eachFrame([this] { look(); });
}

void LoadingPictureWatch::look() {
    const bool shown = mGame.app().preloader().parent() == &mGame.app();
    if (shown && !showing()) mShowings.push_back({mGame.nowMs(), -1, false});
    if (!shown && showing()) mShowings.back().toMs = mGame.nowMs();
    if (!shown) return;
    const auto* page =
        mGame.mainView() ? dynamic_cast<views::PagedGameScreens*>(mGame.mainView()->gameScreens()) : nullptr;
    // A view left behind (disposed, off the tree) takes no input whatever its flag says.
    if (page && page->parent() && page->armed()) mShowings.back().overArmedPage = true;
}

}  // namespace game::test
