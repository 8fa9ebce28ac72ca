#pragma once

// The application's entry object, a native sprite on the native stage. It shows the loading picture
// and then the logo above the GPU layer while the framework starts, sets up the native stage, creates
// the one framework instance with MainView as its root class, adapts the framework's stage and the
// screen metrics (GameStates) to the screen's width, and from then on shows the loading picture on the
// bus's "addPreloader" and hides it on "screenReady" (the first one also takes the logo away). It stops
// the framework while the application is in the background; the tween engine runs on.
//
// Screens: the 1136x640 layout on a screen at least 1136 wide, the 960x640 layout on any narrower one
// (the window offers exactly these two widths).
//
// A picture that cannot be loaded is traced, naming its file, and the start-up goes on without it.
#include <cstdint>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/display/Loader.h"
#include "host/display/Sprite.h"
#include "host/stage/NativeStage.h"
#include "prism/core/Prism.h"

namespace appbus::control {
class AppEvent;
}  // namespace appbus::control

namespace game {

class Nimblepod2_iPhone final : public host::Sprite {
public:
    static constexpr std::string_view LOADER_URL = "../assets/loader.png";
    static constexpr std::string_view LOGO_URL = "../assets/logo.png";
    static constexpr int WIDE_WIDTH = 1136;
    static constexpr int NARROW_WIDTH = 960;
    static constexpr int HEIGHT = 640;
    // The 960-wide content frame centred on the wide stage.
    static constexpr double WIDE_X_DEV = (WIDE_WIDTH - NARROW_WIDTH) / 2.0;
    // The home screen has no picture behind it: the stage's own colour is its sky.
    static constexpr std::uint32_t STAGE_COLOR = 0xBFE6FF;

    // What the platform does at launch: makes the main object and puts it on the native stage.
    static void launch(host::NativeStage& stage);
    // The game's part of the end of a run (host::Launcher::endRun calls it once the main object has left
    // the stage): the process-wide state of the game lets go of the run, so that nothing of it is left
    // for static destruction and a next launch in the same process starts fresh.
    static void shutDown();

    explicit Nimblepod2_iPhone(host::NativeStage& stage);
    ~Nimblepod2_iPhone() override;

    // The framework instance; null until the start-up has made it.
    prism::core::Prism* prismStage() const noexcept { return mPrismStage.get(); }
    // The native sprites of the loading picture and the logo; each shows while it is a child of this
    // sprite.
    const host::Sprite& preloader() const noexcept { return *mPreloader; }
    const host::Sprite& logo() const noexcept { return *mLogo; }

private:
    void loaderLoad();
    void logoLoad();
    void addPrismStage();
    void addPreloader(appbus::control::AppEvent& event);
    void showPreloader();
    void removePreloader(appbus::control::AppEvent& event);
    void stage_deactivateHandler();
    void stage_activateHandler();
    // Takes the loader's picture into `holder`, or traces why there is none.
    void takePicture(host::Sprite& holder);
    // Listens for the end of the loader's load, either way.
    void whenLoaded(void (Nimblepod2_iPhone::*next)());

    host::NativeStage& mStage;
    host::Ref<prism::core::Prism> mPrismStage;
    host::Ref<host::Loader> mLoader;
    host::Ref<host::Sprite> mPreloader = host::make<host::Sprite>();
    host::Ref<host::Sprite> mLogo = host::make<host::Sprite>();
    host::Connection mLoaded, mLoadFailed, mDeactivate, mActivate;
};

}  // namespace game
