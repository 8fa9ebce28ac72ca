/*
 * Gathers the figures of a census in one pass, from live-object counters, the running game's
 * juggler, the bus, the picture catalogue and the operating system. Only the juggler's figure
 * comes from the game passed in; the others are process-wide, so two censuses compare well only
 * when nothing else in the process changes them.
 */
#include "Census.h"

#include <unistd.h>

#include <fstream>

#include "appbus/control/AppEventDispatcher.h"
#include "game/Assets_iPad.h"
#include "host/core/LiveCount.h"
#include "motion/MotionTween.h"
#include "prism/animation/Juggler.h"
#include "prism/core/Prism.h"
#include "prism/display/DisplayObject.h"
#include "prism/textures/Texture.h"

namespace game::test {

Census Census::take(const GameHarness& game) {
    Census census;
    census.values[Textures] = host::LiveCount<prism::textures::Texture>::live();
    census.values[DisplayObjects] = host::LiveCount<prism::display::DisplayObject>::live();
    // Before the framework exists there is no juggler to ask, so the figure is 0.
    census.values[JugglerObjects] = game.prism() ? game.prism()->juggler()->numObjects() : 0;
    census.values[MotionTweens] = host::LiveCount<motion::MotionTween>::live();
    census.values[BusListeners] = appbus::control::AppEventDispatcher::getInstance().numListeners();
    census.values[CachedPictures] = Assets_iPad::cachedCount();
    census.values[ResidentKb] = residentKb();
    return census;
}

std::size_t Census::residentKb() {
    // The first two fields of statm are the total and the resident size, both in pages; the first
    // is read only to reach the second. With pages of 4096 bytes, 1000 resident pages give 4000
    // KB.
    std::ifstream statm("/proc/self/statm");
    std::size_t sizePages = 0;
    std::size_t residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

}  // namespace game::test
