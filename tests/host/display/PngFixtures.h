#pragma once
// PNG files made with libpng directly, independent of the codec under test.
#include <cstdint>
#include <vector>

namespace host::testing {

// An 8-bit RGBA PNG of straight (unmultiplied) pixels given as 0xAARRGGBB, row-major.
std::vector<std::uint8_t> straightRgbaPng(int width, int height, const std::vector<std::uint32_t>& argb);

}  // namespace host::testing
