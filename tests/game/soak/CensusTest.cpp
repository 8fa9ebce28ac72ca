// Each figure of the census follows the objects it counts: a soak whose counters stood still would pass
// whatever leaked.
#include <gtest/gtest.h>

#include "Census.h"
#include "GameHarness.h"
#include "appbus/control/AppEventDispatcher.h"
#include "motion/MotionTween.h"
#include "prism/animation/Juggler.h"
#include "prism/core/Prism.h"
#include "prism/display/MovieClip.h"
#include "prism/textures/Texture.h"

namespace game::test {
namespace {

TEST(Census, EachFigureCountsWhatItNames) {
    GameHarness game;
    game.advance(5);  // the home screen stands still: only the ladybug's flight goes on
    const Census before = Census::take(game);

    auto texture = prism::textures::Texture::fromColor(16, 16);
    auto clip =
        host::make<prism::display::MovieClip>(std::vector<host::Ref<prism::textures::Texture>>{texture});
    game.prism()->juggler()->add(clip.get());
    auto tween = motion::MotionTween::to(clip, 1, motion::Vars().set("x", 10));
    appbus::control::AppEventListener listener([](appbus::control::AppEvent&) {});
    appbus::control::AppEventDispatcher::getInstance().addEventListener("censusTest", listener);

    const Census during = Census::take(game);
    EXPECT_EQ(during[Census::Textures], before[Census::Textures] + 1);
    EXPECT_EQ(during[Census::DisplayObjects], before[Census::DisplayObjects] + 1);
    EXPECT_EQ(during[Census::JugglerObjects], before[Census::JugglerObjects] + 1);
    EXPECT_EQ(during[Census::MotionTweens], before[Census::MotionTweens] + 1);
    EXPECT_EQ(during[Census::BusListeners], before[Census::BusListeners] + 1);
    EXPECT_GT(during[Census::ResidentKb], 0u);

    appbus::control::AppEventDispatcher::getInstance().removeEventListener("censusTest", listener);
    motion::MotionTween::killTweensOf(clip.get());
    game.prism()->juggler()->remove(clip.get());
    tween = nullptr;
    clip = nullptr;
    texture->dispose();
    texture = nullptr;
    game.advance(1.1);  // past the tween engine's sweep of stopped tweens
    const Census after = Census::take(game);
    for (const Census::Figure figure : {Census::Textures, Census::DisplayObjects, Census::JugglerObjects,
                                        Census::MotionTweens, Census::BusListeners})
        EXPECT_EQ(after[figure], before[figure]) << Census::NAMES[figure];
}

}  // namespace
}  // namespace game::test
