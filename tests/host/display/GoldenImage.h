#pragma once
// Compares a bitmap with a reference PNG under tests/golden/host/. With NIMBLE_UPDATE_GOLDENS=1 in the
// environment the reference is (re)written instead; look at it before committing it.
#include <string>

#include "host/display/BitmapData.h"

namespace host::testing {

// Fails the current test when a channel of a pixel differs by more than `tolerance`, or the sizes differ.
void expectMatchesGolden(const BitmapData& actual, const std::string& name, int tolerance);

}  // namespace host::testing
