// The soak: a seeded monkey plays the whole game on the virtual clock, and the census of what could leak
// stays within its bound of the first-visit values at every return to the menu, with nothing escaping
// as an uncaught error. The suite runs one seed for a few simulated minutes; scripts/soak runs ten seeds
// for an hour each (SoakCheck.h lists the variables).
#include <gtest/gtest.h>

#include "SoakCheck.h"

namespace game::test {
namespace {

TEST(Soak, TheFiguresStayFlatAcrossReturnsToTheMenuAndNothingEscapes) {
    checkSoak(host::HeadlessDriver::Device::Recording);
}

}  // namespace
}  // namespace game::test
