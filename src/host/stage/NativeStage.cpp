/*
 * Holds the stage's size and settings, and checks names and numbers before storing them. Setters
 * only change state; a size change is reported through the return value, and no event is
 * dispatched here.
 */
#include "host/stage/NativeStage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/core/Error.h"

namespace host {

namespace {

constexpr std::array<std::string_view, 4> kScaleModes{NativeStage::EXACT_FIT, NativeStage::NO_BORDER,
                                                      NativeStage::NO_SCALE, NativeStage::SHOW_ALL};
// Matching is exact, so "TL" is accepted while "LT" and "tl" throw.
constexpr std::array<std::string_view, 9> kAlignments{"", "T", "B", "L", "R", "TL", "TR", "BL", "BR"};

template <std::size_t N>
void requireName(const std::array<std::string_view, N>& names, std::string_view what,
                 std::string_view value) {
    if (std::find(names.begin(), names.end(), value) == names.end())
        throw ArgumentError("Invalid " + std::string(what) + ": " + std::string(value));
}

}  // namespace

NativeStage::NativeStage(int width, int height, GpuBackendFactory gpu)
    : mWidth(width),
      mHeight(height),
      mFullScreenWidth(static_cast<std::uint32_t>(width)),
      mFullScreenHeight(static_cast<std::uint32_t>(height)),
      mDisplayList(make<Sprite>()) {
    // A throw here abandons the construction, so no stage exists with a side below 1.
    if (width < 1 || height < 1) throw ArgumentError("Invalid stage size");
    mGpuSurfaces.push_back(make<GpuSurface>(std::move(gpu)));
}

NativeStage::~NativeStage() = default;

// Takes the topmost child each time and asks for the count again, so no index goes stale as the
// list shrinks.
void NativeStage::endRun() {
    while (numChildren() > 0) removeChild(getChildAt(numChildren() - 1));
}

void NativeStage::reportFatalError(std::string_view message) {
    // Once a message is held, later ones are dropped.
    if (!mFatalError) mFatalError.emplace(message);
}

bool NativeStage::setSize(int width, int height) {
    if (width == mWidth && height == mHeight) return false;
    mWidth = width;
    mHeight = height;
    mFullScreenWidth = static_cast<std::uint32_t>(width);
    mFullScreenHeight = static_cast<std::uint32_t>(height);
    return true;
}

void NativeStage::setFrameRate(double value) {
    // std::clamp would pass NaN through, so the old rate is kept instead. Infinity becomes 1000,
    // and 0 becomes 0.01.
    if (std::isnan(value)) return;
    mFrameRate = std::clamp(value, 0.01, 1000.0);
}

void NativeStage::setScaleMode(std::string_view value) {
    // Checked before the assignment, so a throw leaves the previous mode in place.
    requireName(kScaleModes, "scale mode", value);
    mScaleMode = value;
}

void NativeStage::setAlign(std::string_view value) {
    requireName(kAlignments, "alignment", value);
    mAlign = value;
}

}  // namespace host
