#pragma once
// The home screen and the three game sub-menus. MainView makes the one menu when the application starts
// and keeps it for the whole run: hidden while a game runs, shown again afterwards.
//
// Layers, bottom to top: the three sub-menu backgrounds (stretched to the stage, transparent on the home
// screen), the main-menu layer (title picture, caterpillar, three game buttons), the ladybug's layer, the
// thumbnail layer, the home button and the music switch (two buttons in one place, one shown).
//
// Home screen: the title, the caterpillar and the game buttons slide in from the right (1 s each,
// circular ease-out, starting 0 / 0.4 / 0.8 / 1.2 / 1.4 s in), the ladybug sets off 2.5 s in, and the
// game buttons bob 5 points up and down with the wall clock. A touch that begins on the title speaks the
// title on the menu's own voice channel, on the ladybug plays its sound, and on the caterpillar plays its
// clip once, silently.
//
// Sequences: choosing game N speaks the game's name, slides the home screen out to the left, fades the
// game's background in and, 2.7 s after the choice, brings the home button in and flies the thumbnails
// to their grid one every 0.2 s, followed by the prompt to choose a screen. A thumbnail speaks its theme,
// fades the menu out in 0.5 s and then asks MainView ("changeGameScreen") to open game N at that screen.
// The home button sends the thumbnails away last-first, one every 0.2 s, and then rebuilds the home
// screen. Back from a game, showMenu fades the menu in as the player left it.
//
// Phases: the menu is always in one Phase (below), which the one handler of every button's "triggered"
// asks what a press may do. During a sequence (choosing, leaving, goingHome) a button, the music switch
// included, does nothing; touches on the title and the creatures are not buttons and answer whatever the
// phase. A step of a sequence that throws settles the menu in a phase that answers (settle).
//
// Scopes: the home screen starts its touches, slides, bobbing and the caterpillar's clip through one
// scope, which ends when its elements are disposed, out of sight, as the sub-menu arrives; the sub-menu
// starts its background's fade, the home button's slide and the thumbnails' slides and waits through
// another, which ends at the home button's press. The way home (the home button and the thumbnails
// leaving) is the first thing the next home screen's scope starts. The ladybug's flight is a scope of its
// own: it stops when a game is chosen and lands when the next home screen sends a new ladybug.
//
// Every wait is a MotionTween tween, and a new tween of a target stops the target's earlier ones with
// their completions. The waits between the thumbnails run on a private timer object: on the menu itself
// they would stop showMenu's fade-in (and a fade-in would stop them). The menu tweens itself only to fade,
// and those fades are the menu's own, in no screen's scope: ending a sub-menu must not stop showMenu's
// fade-in.
//
// The texture atlas of the menu is never released.
//
// A damaged picture costs only itself: a title, game button or thumbnail whose picture cannot be read is
// left out (traced once, naming the file), a sub-menu background and a home or music button are plain,
// and without the menu's atlas the home screen comes without the ladybug and the caterpillar; every
// sequence runs on with what is there.
#include <array>
#include <optional>
#include <vector>

#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/sub/FrameButtons.h"
#include "game/views/sub/LadybugFlight.h"
#include "game/views/sub/Scope.h"
#include "game/views/sub/SubMenuLayout.h"
#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "host/media/SoundChannel.h"
#include "prism/display/Button.h"
#include "prism/display/Image.h"
#include "prism/display/Sprite.h"
#include "prism/events/Event.h"
#include "prism/events/TouchEvent.h"

namespace game::views {

class MainMenu final : public prism::display::Sprite {
public:
    enum class Phase {
        building,   // on the stage, waiting for the menu's atlas; answers (the music switch)
        home,       // the home screen; answers
        choosing,   // a game button: the home screen leaves and the sub-menu comes, until the prompt
        subMenu,    // the thumbnails of one game; answers
        leaving,    // a thumbnail: the menu fades out and stays hidden while the game runs, until showMenu
        goingHome,  // the home button: the thumbnails leave, until the next home screen starts
    };

    MainMenu();

    // Starts decoding the home screen's pictures on the decode worker (Assets_iPad::prefetch), in the
    // order the screen takes them: the launch calls it long before the screen is built, so that the frame
    // building it finds them decoded rather than decoding them itself.
    static void prefetchHomeScreen();

    // Hides the menu (MainView, when it opens a game).
    void deinitialize();
    // Shows the menu and fades it in over 0.5 s; the sub-menu left for a game answers again (MainView,
    // after a game or a choice of a game it cannot open).
    void showMenu();

    Phase phase() const noexcept { return mPhase; }

    // The home button and the music switch; MainView turns the switch on whenever it starts the menu
    // music.
    sub::FrameButtons& frameButtons() { return *mFrameButtons; }
    const sub::FrameButtons& frameButtons() const { return *mFrameButtons; }

    // What the menu shows now; the home-screen elements are null in a sub-menu, the ladybug before the
    // atlas has loaded, any element whose picture could not be loaded, and the sub-menu null on the home
    // screen.
    prism::display::Image* pic() const noexcept { return mPic.get(); }
    itemObject::Item_iPad1_2* caterpillar() const noexcept { return mCaterpillar.get(); }
    prism::display::Button* gameButton(int gameNumber) const {
        return mGameButtons.at(gameIndex(gameNumber)).get();
    }
    itemObject::Item_iPad1_2* ladybug() const noexcept { return mLadybug ? &mLadybug->ladybug() : nullptr; }
    prism::display::Image& background(int gameNumber) const {
        return *mBackgrounds.at(gameIndex(gameNumber));
    }
    prism::display::Sprite& mainMenuLayer() const noexcept { return *mMainMenuSprite; }
    // The thumbnails of the last sub-menu, in screen order (they stay, out of sight, after going home).
    const std::vector<host::Ref<prism::display::Button>>& thumbnails() const noexcept { return mThumbnails; }
    const sub::SubMenuLayout* subMenu() const noexcept { return mSubMenu; }

private:
    // A timer target: the waits between the thumbnails are tweens of it.
    class SequenceTimer final : public host::RefCounted {};

    static std::size_t gameIndex(int gameNumber) { return static_cast<std::size_t>(gameNumber - 1); }

    // A step of a sequence (sub/Step.h): one that throws leaves the menu settled.
    host::Callback step(void (MainMenu::*next)());
    // After a failed step the menu answers again: a failed build or way home gives the home screen with
    // what it has, a failed choice of a game the sub-menu standing in place, and a game that could not
    // be opened the sub-menu it was chosen from. It reaches only what was made: a build that failed
    // before the screen's layers and buttons stays as it is.
    void settle();
    // A part of the settling, which may fail again: traced, and the menu goes on without it.
    void retry(void (MainMenu::*part)());

    // Build-up, once.
    void onAddedToStage();
    void build();
    void createMenuScreen();
    void loadTextureAtlas();
    // The home screen, on the first build and on every return home.
    void restoreMainMenu();
    // A home-screen element of the menu's atlas (ladybug or caterpillar) added to `layer`, or null when
    // the atlas did not load or lacks its frames.
    host::Ref<itemObject::Item_iPad1_2> addElement(std::size_t element, prism::display::Sprite& layer);
    void addCaterpillar();
    void initialize();
    void addElements();
    void removeMainMenu();
    void onEnterFrame();
    void stopFrameAnimation();

    // Touches on the home screen.
    void onPicTouch(prism::events::TouchEvent& event);
    void onElementTouch(prism::events::TouchEvent& event);

    // Buttons.
    void onButtonClick(prism::events::Event& event);
    void answer(prism::events::Event& event);
    // The game whose button `button` is (1 to 3), or 0.
    int gameOf(const prism::display::Button* button) const;
    void chooseGame(int gameNumber);
    void removeMainMenuElement();
    void addSubMenu();
    void addGameSubMenu();
    // The sub-menu's thumbnails, made and waiting beyond the right edge.
    void addThumbnails();
    void showSubElements();
    void chooseThumbnail(const prism::display::Button& thumbnail);
    static int screenOf(const prism::display::Button& thumbnail);
    void addGame();
    void goHome();
    void removeSubMenuElement();

    // Stops the last voice and plays `url` once on the menu's channel.
    void playVoice(std::string_view url);
    // The button of the catalogue picture `key`, or null (traced) when it cannot be read: a screen goes on
    // without a game button or a thumbnail.
    host::Ref<prism::display::Button> tryButton(std::string_view key) const;

    host::Ref<prism::display::Sprite> mSubMenuSprite;
    host::Ref<prism::display::Sprite> mMainMenuSprite;
    host::Ref<prism::display::Sprite> mElementsSprite;
    // Blue, green and dark blue: the backgrounds of games 1, 2 and 3.
    std::array<host::Ref<prism::display::Image>, sub::SubMenuLayout::GAME_COUNT> mBackgrounds;
    host::Ref<prism::display::Image> mPic;
    host::Ref<itemObject::Item_iPad1_2> mCaterpillar;
    std::array<host::Ref<prism::display::Button>, sub::SubMenuLayout::GAME_COUNT> mGameButtons;
    std::optional<sub::FrameButtons> mFrameButtons;
    host::Ref<sub::LadybugFlight> mLadybug;
    Phase mPhase = Phase::building;
    // The sub-menu chosen, from the game button's press until the home button's; null on the home screen.
    const sub::SubMenuLayout* mSubMenu = nullptr;
    // The screen of the thumbnail chosen last.
    int mChosenScreen = 0;
    std::vector<host::Ref<prism::display::Button>> mThumbnails;
    // The thumbnail that the running sequence moves next: counts up as they fly in, down as they leave.
    int mAddedElement = 0;
    host::Ref<host::SoundChannel> mItemSoundChannel;
    // The menu's texture description was read: its atlas can be asked for.
    bool mDescribed = false;
    // The framework stage's width, read when the menu enters the stage.
    double mStageWidth;
    const host::Ref<SequenceTimer> mSequenceTimer;
    // What the home screen started (from the way home on), and what the sub-menu started.
    sub::Scope mHomeScope;
    sub::Scope mSubMenuScope;
};

}  // namespace game::views
