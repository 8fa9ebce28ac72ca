#pragma once
// One seed of the soak as a test (SoakTest.cpp says what it checks), on the given device, with the run
// read from the environment: NIMBLE_SOAK_SEED (1), NIMBLE_SOAK_MINUTES (3), NIMBLE_SOAK_WIDTH (1136), and
// NIMBLE_SOAK_TABLE, a file the run's row of figures is appended to (the header first, if empty).
#include "host/app/HeadlessDriver.h"

namespace game::test {

void checkSoak(host::HeadlessDriver::Device device);
// Page turns of game 2 and the resident memory they leave (PageTurnRun.h), with the number of turns from
// NIMBLE_SOAK_TURNS (40) and the stage width from NIMBLE_SOAK_WIDTH; NIMBLE_SOAK_TURNS_TABLE is the file
// the row of figures is appended to.
void checkPageTurns(host::HeadlessDriver::Device device);

}  // namespace game::test
