#include "game/Nimblepod2_iPhone.h"

#include <memory>
#include <string>

#include "appbus/control/AppEvent.h"
#include "appbus/control/AppEventDispatcher.h"
#include "game/Assets_iPad.h"
#include "game/events/BusEvents.h"
#include "game/states/GameStates.h"
#include "game/views/MainMenu.h"
#include "game/views/MainView.h"
#include "game/views/sub/Game2GetSoundLink.h"
#include "host/core/Trace.h"
#include "host/geom/Rectangle.h"
#include "motion/core/MotionEngine.h"
#include "prism/extensions/tavro/Library.h"

namespace game {

using appbus::control::AppEvent;
using appbus::control::AppEventDispatcher;
using appbus::control::AppEventListener;
using events::BusEvents;
using states::GameStates;

void Nimblepod2_iPhone::launch(host::NativeStage& stage) { stage.addChild(host::make<Nimblepod2_iPhone>(stage)); }

void Nimblepod2_iPhone::shutDown() {
    // The tween engine first: the completions it drops may be the last holds on screens, whose scopes
    // still reach the engine and the caches below as they end. The bus needs nothing: its only listener,
    // this class, is weak.
    motion::core::MotionEngine::instance().reset();
    Assets_iPad::reset();
    prism::extensions::tavro::Library::getIntance().disposeAll();
    views::sub::Game2GetSoundLink::resetCounters();
}

Nimblepod2_iPhone::Nimblepod2_iPhone(host::NativeStage& stage) : mStage(stage) {
    GameStates::reset();
    Assets_iPad::takeDamageReports();
    mLoader = host::make<host::Loader>();
    whenLoaded(&Nimblepod2_iPhone::loaderLoad);
    mLoader->load(LOADER_URL);
    // Behind the loading picture on the decode worker, while the start-up pictures show and the GPU
    // context starts: the frame that builds the home screen then only uploads.
    views::MainMenu::prefetchHomeScreen();
}

Nimblepod2_iPhone::~Nimblepod2_iPhone() {
    if (mPrismStage) mPrismStage->dispose();
}

void Nimblepod2_iPhone::whenLoaded(void (Nimblepod2_iPhone::*next)()) {
    // The loader's events come from the loop, never during this object's destruction, and the
    // connections go with it: a plain pointer is safe here.
    auto handler = [this, next](host::Event&) {
        mLoaded.disconnect();
        mLoadFailed.disconnect();
        (this->*next)();
    };
    mLoaded = mLoader->addEventListener(host::Loader::COMPLETE, handler);
    mLoadFailed = mLoader->addEventListener(host::Loader::IO_ERROR, handler);
}

void Nimblepod2_iPhone::takePicture(host::Sprite& holder) {
    if (mLoader->content())
        holder.addChild(mLoader->content());
    else
        host::trace("Start-up picture not shown: " + mLoader->error());
}

void Nimblepod2_iPhone::loaderLoad() {
    takePicture(*mPreloader);
    mLoader = host::make<host::Loader>();
    whenLoaded(&Nimblepod2_iPhone::logoLoad);
    mLoader->load(LOGO_URL);
}

void Nimblepod2_iPhone::logoLoad() {
    takePicture(*mLogo);
    addPrismStage();
}

void Nimblepod2_iPhone::addPrismStage() {
    mStage.setScaleMode(host::NativeStage::NO_SCALE);
    mStage.setAlign(host::NativeStage::TOP_LEFT);
    mStage.setFrameRate(60);
    mStage.setColor(STAGE_COLOR);
    mDeactivate = mStage.addEventListener(host::NativeStage::DEACTIVATE,
                                          [this](host::Event&) { stage_deactivateHandler(); });

    const double screenWidth = mStage.fullScreenWidth();
    const double screenHeight = mStage.fullScreenHeight();
    mPrismStage = host::make<prism::core::Prism>(prism::core::RootClass::of<views::MainView>(), &mStage,
                                                 std::make_shared<host::geom::Rectangle>(host::geom::Rectangle{0, 0, screenWidth, screenHeight}),
                                                 nullptr, "auto", "baselineConstrained");

    // Weak: the bus must not keep the application alive once its run has ended.
    AppEventDispatcher& bus = AppEventDispatcher::getInstance();
    bus.addEventListener(BusEvents::SCREEN_READY, AppEventListener(this, &Nimblepod2_iPhone::removePreloader), false, 0,
                         true);
    bus.addEventListener(BusEvents::ADD_PRELOADER, AppEventListener(this, &Nimblepod2_iPhone::addPreloader), false, 0,
                         true);

    const bool wide = screenWidth >= WIDE_WIDTH;
    GameStates::xDev = wide ? WIDE_X_DEV : 0;
    GameStates::sW = wide ? WIDE_WIDTH : NARROW_WIDTH;
    GameStates::sH = HEIGHT;
    mPrismStage->stage()->setStageWidth(static_cast<std::int32_t>(GameStates::sW));
    mPrismStage->stage()->setStageHeight(HEIGHT);
    mLogo->setX(wide ? 0 : -WIDE_X_DEV);

    GameStates::gameScaleFactor = mPrismStage->contentScaleFactor() == 2 ? 2 : 1;
    mPrismStage->setAntiAliasing(1);
    mPrismStage->start();

    mLogo->setY(0);
    showPreloader();
    addChild(mLogo);
}

void Nimblepod2_iPhone::addPreloader(AppEvent&) { showPreloader(); }

void Nimblepod2_iPhone::showPreloader() {
    mPreloader->setX((mStage.stageWidth() - mPreloader->width()) / 2);
    mPreloader->setY((mStage.stageHeight() - mPreloader->height()) / 2);
    addChild(mPreloader);
}

void Nimblepod2_iPhone::removePreloader(AppEvent&) {
    if (mLogo->parent() == this) {
        if (mLogo->numChildren() > 0) {
            mLoader->unload();
            mLogo->removeChild(mLogo->getChildAt(0));
        }
        removeChild(mLogo.get());
    }
    if (mPreloader->parent() == this) removeChild(mPreloader.get());
}

void Nimblepod2_iPhone::stage_deactivateHandler() {
    mActivate =
        mStage.addEventListener(host::NativeStage::ACTIVATE, [this](host::Event&) { stage_activateHandler(); });
    mPrismStage->stop();
}

void Nimblepod2_iPhone::stage_activateHandler() {
    mActivate.disconnect();
    mPrismStage->start();
}

}  // namespace game
