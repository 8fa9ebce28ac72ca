#include "MenuFixture.h"

#include <ostream>

#include "motion/core/MotionEngine.h"
#include "prism/animation/Juggler.h"
#include "prism/core/Prism.h"
#include "prism/display/Stage.h"

namespace game::test {

MenuFixture::MenuFixture(int width, host::HeadlessDriver::Device device)
    : game(std::make_unique<GameHarness>(GameHarness::Options{.width = width, .device = device})), mWidth(width) {
    while (!(game->mainMenu() && game->mainMenu()->pic()) && game->nowMs() < 10000) game->frames();
    mark();
}

void MenuFixture::runTo(double seconds) {
    while (elapsed() < seconds) game->frames();
}

void MenuFixture::tapOn(const prism::display::DisplayObject& object) {
    const auto bounds = object.getBounds(object.stage());
    game->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

std::vector<std::string> MenuFixture::played(std::string_view tag) const {
    std::vector<std::string> files;
    for (const auto& entry : game->sounds(tag))
        if (entry.change == host::SoundSink::Change::Play) files.push_back(entry.url.substr(entry.url.rfind('/') + 1));
    return files;
}

MenuFixture::Holdings MenuFixture::holdings() const {
    std::size_t live = 0;
    for (const auto& [target, tweens] : motion::core::MotionEngine::instance().masterList())
        for (const auto& tween : *tweens) live += !tween->gc;
    return {game->prism()->juggler()->numObjects(), live, menu().mainMenuLayer().numChildren()};
}

std::ostream& operator<<(std::ostream& out, const MenuFixture::Holdings& holdings) {
    return out << "{juggler " << holdings.jugglerObjects << ", tweens " << holdings.liveTweens
               << ", main-menu layer " << holdings.mainMenuChildren << "}";
}

}  // namespace game::test
