// The menu's phases on the real game, at both widths: which phase each step of a whole round is in
// (launch, home screen, sub-menu, a game and back, home), that only the still phases hear a button, and
// that the home screens left behind hold nothing once the way home has run twice.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "StandInGame.h"
#include "game/Assets_iPad.h"
#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "host/core/Trace.h"
#include "host/gpu/GpuContext.h"
#include "prism/events/Event.h"

namespace game::test {
namespace {

using Phase = views::MainMenu::Phase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every phase the menu passes through from its launch, once each time it enters it (a base of the test,
// so that it is there before the fixture runs the launch's frames).
struct PhaseLog {
    std::vector<Phase> seen;
};

class MenuPhaseTest : protected PhaseLog, public MenuFixture, public ::testing::TestWithParam<int> {
protected:
    MenuPhaseTest()
        : MenuFixture(GetParam(), host::HeadlessDriver::Device::Recording, [this](GameHarness& harness) {
              harness.eachFrame([this, &harness] {
                  if (harness.mainMenu() && (seen.empty() || seen.back() != harness.mainMenu()->phase()))
                      seen.push_back(harness.mainMenu()->phase());
              });
          }) {}

    // Presses whichever half of the music switch shows: true when the menu answered.
    bool musicSwitchHeard() {
        game->clearEvents();
        const auto& buttons = menu().frameButtons();
        tapOn(buttons.playSound().visible() ? buttons.playSound() : buttons.stopSound());
        return std::any_of(game->events().begin(), game->events().end(), [](const std::string& event) {
            return event.starts_with("menu backgroundSoundControl");
        });
    }

    bool bobbing() const { return menu().hasEventListener(prism::events::Event::ENTER_FRAME); }

    ScopedGame standInGame{1};
};

INSTANTIATE_TEST_SUITE_P(Widths, MenuPhaseTest, ::testing::Values(960, 1136));

TEST_P(MenuPhaseTest, ARoundPassesThroughEachPhaseAndOnlyTheStillOnesHearTheMusicSwitch) {
    runTo(2.5);
    EXPECT_EQ(menu().phase(), Phase::home);
    EXPECT_TRUE(musicSwitchHeard());
    EXPECT_TRUE(bobbing());

    tapOn(*menu().gameButton(1));
    mark();
    EXPECT_EQ(menu().phase(), Phase::choosing);
    EXPECT_FALSE(bobbing());
    for (const double at : {0.5, 2.0, 4.0}) {
        runTo(at);
        EXPECT_FALSE(musicSwitchHeard()) << at << " s into the way to the sub-menu";
        EXPECT_EQ(menu().phase(), Phase::choosing);
    }
    runUntil([&] { return promptPlayed(); });
    EXPECT_EQ(menu().phase(), Phase::subMenu);
    EXPECT_TRUE(musicSwitchHeard());

    tapOn(*menu().thumbnails().at(0));
    EXPECT_EQ(menu().phase(), Phase::leaving);
    game->advance(0.25);
    EXPECT_FALSE(musicSwitchHeard()) << "while the menu fades out";
    game->advance(0.35 + StandInGame::LOAD_SECONDS);
    ASSERT_NE(game->mainView()->gameScreens(), nullptr);
    EXPECT_EQ(menu().phase(), Phase::leaving) << "hidden while the game runs";

    dynamic_cast<StandInGame&>(*game->mainView()->gameScreens()).home();
    mark();
    runUntil([&] { return menu().visible(); });
    EXPECT_EQ(menu().phase(), Phase::subMenu) << "showMenu gives the sub-menu back";
    EXPECT_TRUE(musicSwitchHeard());

    pressHome();
    EXPECT_EQ(menu().phase(), Phase::goingHome);
    runTo(0.5);
    EXPECT_FALSE(musicSwitchHeard()) << "while the thumbnails leave";
    homeScreenBack();
    EXPECT_EQ(menu().phase(), Phase::home);
    EXPECT_TRUE(bobbing());
    EXPECT_TRUE(musicSwitchHeard());

    EXPECT_THAT(seen, ElementsAre(Phase::building, Phase::home, Phase::choosing, Phase::subMenu,
                                  Phase::leaving, Phase::subMenu, Phase::goingHome, Phase::home));
    EXPECT_THAT(game->errors(), IsEmpty());
}

// A game chosen while the home screen still slides in: each element stops where it is, waits there for
// its own slide-out delay and leaves from there, all out of sight by 1.8 s.
TEST_P(MenuPhaseTest, AGameChosenWhileTheHomeScreenSlidesInStopsEachElementUntilItsTurnToLeave) {
    runTo(1);
    struct Element {
        const prism::display::DisplayObject* object;
        double leaves;  // its slide-out delay
        double x = 0;
    };
    std::vector<Element> elements{{menu().caterpillar(), 0.2},
                                  {menu().gameButton(2), 0.4},
                                  {menu().gameButton(3), 0.6},
                                  {menu().pic(), 0.8}};
    tapOn(*menu().gameButton(1));
    mark();
    for (Element& element : elements) element.x = element.object->x();
    ASSERT_GT(elements[0].x, 190 + xDev()) << "the caterpillar is still on its way in";
    ASSERT_EQ(menu().phase(), Phase::choosing);
    for (const double at : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        runTo(at);
        for (const Element& element : elements) {
            SCOPED_TRACE(testing::Message() << at << " s, element leaving at " << element.leaves << " s");
            if (at < element.leaves)
                EXPECT_EQ(element.object->x(), element.x) << "waits where it stopped";
            else
                EXPECT_LT(element.object->x(), element.x) << "leaves from there";
        }
    }
    runTo(1.85);
    for (const Element& element : elements)
        EXPECT_DOUBLE_EQ(element.object->x(), -element.object->width()) << "out of sight";
    EXPECT_THAT(game->errors(), IsEmpty());
}

// What the first home screen started ends with it: once the way home has run twice, nothing holds its
// title, game buttons, caterpillar or ladybug (no listener, tween or juggler entry keeps them alive).
TEST_P(MenuPhaseTest, HomeScreensLeftBehindHoldNothing) {
    runTo(2.5);
    std::vector<host::WeakRef<prism::display::DisplayObject>> firstHome{
        menu().pic(), menu().caterpillar(), menu().caterpillar()->item.get(), menu().ladybug(),
        menu().ladybug()->item.get()};
    for (int number = 1; number <= 3; ++number) firstHome.emplace_back(menu().gameButton(number));
    tapOn(*menu().caterpillar());  // its clip runs as the game is chosen

    for (const int number : {1, 3}) {
        SCOPED_TRACE(number);
        enterSubMenu(number);
        pressHome();
        homeScreenBack();
    }
    game->advance(2);  // the tween engine's sweep of what was stopped
    for (std::size_t i = 0; i < firstHome.size(); ++i)
        EXPECT_TRUE(firstHome[i].expired()) << "element " << i << " of the first home screen is still held";
    EXPECT_THAT(game->errors(), IsEmpty());
}

// A game that cannot be opened (its view throws as it is made) costs the run an error, not the menu: the
// sub-menu it was chosen from comes back and answers its thumbnails and its home button.
TEST(MenuFailedStepTest, AGameThatCannotBeOpenedGivesTheSubMenuBackAnswering) {
    GameHarness game({.width = 960});
    game.advance(4);
    views::MainMenu& menu = *game.mainMenu();
    game.tapOn(*menu.gameButton(1));
    game.advance(6);
    ASSERT_EQ(menu.phase(), Phase::subMenu);

    views::MainView::GameFactory& factory = views::MainView::gameFactory(1);
    const views::MainView::GameFactory working = factory;
    factory = []() -> host::Ref<views::GameScreenSet> { throw host::IllegalOperationError("no view today"); };
    game.tapOn(*menu.thumbnails().front());
    game.advance(1.5);
    factory = working;
    ASSERT_EQ(game.errors().size(), 1u);
    EXPECT_NE(game.errors().front().find("no view today"), std::string::npos) << game.errors().front();
    EXPECT_EQ(menu.phase(), Phase::subMenu);
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(menu.alpha(), 1);

    game.tapOn(*menu.thumbnails().back());
    ASSERT_NE(game.runUntilArmed(), nullptr) << "a thumbnail answers";
    game.tapOn(game.frameButtons()->homeButton());
    game.advance(1.5);
    game.tapOn(menu.frameButtons().homeButton());
    game.advance(4);
    EXPECT_EQ(menu.phase(), Phase::home) << "the home button answers";
}

// A build that fails before the screen's layers and buttons are made (the device context is lost as the
// menu starts, so not even a plain picture can be made) leaves the menu as it is: its settle reaches
// nothing that was not made, and the build's error is the one that goes on.
TEST(MenuFailedStepTest, ABuildThatFailsBeforeItsScreenIsMadeSettlesNothing) {
    GameHarness game({.width = 960});
    game.advance(4);
    game.driver().loseContext();
    game.frames(1);
    Assets_iPad::reset();  // the menu's pictures are made anew, on the lost context
    const auto menu = host::make<views::MainMenu>();
    host::ScopedTraceCapture traces;
    EXPECT_THROW(game.prism()->stage()->addChild(menu), host::GpuContextLostError);
    EXPECT_EQ(menu->phase(), Phase::building);
    EXPECT_EQ(menu->numChildren(), 0);
    EXPECT_THAT(traces.lines(), IsEmpty());
    menu->removeFromParent();
}

}  // namespace
}  // namespace game::test
