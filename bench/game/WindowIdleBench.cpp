// What a screen costs while the child looks at it, in the real window: the game is played by mouse
// events through SDL's queue to the screen, left to settle, and then run at the window's own pace for
// the measured span. The figure is the process's own accounting (getrusage: every thread, the
// software renderer's included) in CPU seconds per wall second, so 1.0 is one core kept busy.
//
//   StillPage: game 1's first page, armed, nothing moving.
//   HomeScreen: the home screen at rest, whose game buttons bob for ever.
//
// Needs a display: run under Xvfb, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/game/bench_window_idle
// The span is 30 s (the argument, in seconds); counters: core_share, and frames_drawn per second.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <sys/resource.h>

#include "game/Nimblepod2_iPhone.h"
#include "game/views/MainMenu.h"
#include "game/views/MainView.h"
#include "game/views/PagedGameScreens.h"
#include "host/app/Launcher.h"
#include "host/app/WindowedDriver.h"
#include "host/core/Clock.h"
#include "host/core/Error.h"
#include "host/core/System.h"
#include "host/files/File.h"
#include "prism/core/Prism.h"
#include "prism/display/Stage.h"

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class WindowGame {
public:
    WindowGame() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        host::File::setApplicationDirectory(NIMBLE_BINARY_DIR);
        mDriver = std::make_unique<host::WindowedDriver>();
        game::Nimblepod2_iPhone::launch(mDriver->stage());
        mApp = host::Ref<game::Nimblepod2_iPhone>(dynamic_cast<game::Nimblepod2_iPhone*>(
            mDriver->stage().getChildAt(mDriver->stage().numChildren() - 1)));
    }
    ~WindowGame() {
        mApp = nullptr;
        host::Launcher::endRun(mDriver->stage(), &game::Nimblepod2_iPhone::shutDown);
    }

    game::views::MainMenu* menu() const {
        auto* view = mainView();
        return view ? view->mainMenuScreen() : nullptr;
    }
    game::views::PagedGameScreens* page() const {
        auto* view = mainView();
        auto* open = view ? view->gameScreens() : nullptr;
        return open && open->parent() ? dynamic_cast<game::views::PagedGameScreens*>(open) : nullptr;
    }
    std::uint64_t framesDrawn() const { return mApp->prismStage()->framesDrawn(); }

    void until(const std::function<bool()>& done, const std::string& what) {
        const std::int32_t end = host::getTimer() + 60'000;
        while (!done()) {
            if (host::getTimer() > end || mDriver->closed())
                throw std::runtime_error("never reached " + what);
            mDriver->run(1);
        }
    }
    void runFor(double seconds) {
        const std::int32_t end = host::getTimer() + static_cast<std::int32_t>(seconds * 1000);
        while (host::getTimer() < end) mDriver->run(1);
    }
    // A click on the middle of `object`, as the window system delivers one.
    void click(const prism::display::DisplayObject& object) {
        const auto bounds = object.getBounds(object.stage());
        const int x = static_cast<int>(bounds.x + bounds.width / 2),
                  y = static_cast<int>(bounds.y + bounds.height / 2);
        push(SDL_MOUSEMOTION, [&](SDL_Event& e) { e.motion.x = x, e.motion.y = y; });
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            push(type,
                 [&](SDL_Event& e) { e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y; });
            mDriver->run(1);
        }
    }

private:
    game::views::MainView* mainView() const {
        return mApp->prismStage() ? dynamic_cast<game::views::MainView*>(mApp->prismStage()->root())
                                  : nullptr;
    }
    template <class Fill>
    void push(Uint32 type, Fill fill) {
        SDL_Event event{};
        event.type = type;
        event.window.windowID = SDL_GetWindowID(mDriver->window());
        fill(event);
        if (SDL_PushEvent(&event) != 1) throw std::runtime_error(SDL_GetError());
    }

    // As the game's launcher sets it, before the game starts.
    host::ScopeGuard<> mAllocator = host::System::useAllocator(host::System::Allocator::Game);
    std::unique_ptr<host::WindowedDriver> mDriver;
    host::Ref<game::Nimblepod2_iPhone> mApp;
};

void measure(benchmark::State& state, WindowGame& game) {
    const double span = static_cast<double>(state.range(0));
    for (auto _ : state) {
        const std::uint64_t drawnBefore = game.framesDrawn();
        const double cpuBefore = cpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        game.runFor(span);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        state.counters["core_share"] = (cpuSeconds() - cpuBefore) / wall;
        state.counters["frames_drawn"] = static_cast<double>(game.framesDrawn() - drawnBefore) / wall;
    }
}

void toHomeScreen(WindowGame& game) {
    game.until([&] { return game.menu() && game.menu()->pic(); }, "the home screen");
    game.runFor(3);  // the slides end
}

void BM_WindowStillPage(benchmark::State& state) {
    try {
        WindowGame game;
        toHomeScreen(game);
        game.click(*game.menu()->gameButton(1));
        game.until([&] { return game.menu()->thumbnails().size() == 9; }, "the sub-menu");
        game.runFor(5);
        game.click(*game.menu()->thumbnails().front());
        game.until([&] { return game.page() && game.page()->armed(); }, "game 1's first page, armed");
        game.runFor(2);  // the last item comes to rest
        measure(state, game);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_WindowStillPage)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_WindowHomeScreen(benchmark::State& state) {
    try {
        WindowGame game;
        toHomeScreen(game);
        measure(state, game);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_WindowHomeScreen)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
