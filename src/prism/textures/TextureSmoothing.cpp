/*
 * Translates between smoothing names and the one-byte enum. isValid and parse share one lookup, so
 * a name accepted by the first never makes the second throw.
 */
#include "prism/textures/TextureSmoothing.h"

#include <optional>
#include <string>

#include "host/core/Error.h"
#include "prism/textures/Messages.h"

namespace prism::textures {

namespace {

// An empty result stands for an unknown name and leaves the reaction to the caller: isValid
// answers false, parse throws.
std::optional<Smoothing> find(std::string_view smoothing) noexcept {
    if (smoothing == TextureSmoothing::NONE) return Smoothing::None;
    if (smoothing == TextureSmoothing::BILINEAR) return Smoothing::Bilinear;
    if (smoothing == TextureSmoothing::TRILINEAR) return Smoothing::Trilinear;
    return std::nullopt;
}

}  // namespace

bool TextureSmoothing::isValid(std::string_view smoothing) noexcept {
    return find(smoothing).has_value();
}

Smoothing TextureSmoothing::parse(std::string_view smoothing) {
    if (auto found = find(smoothing)) return *found;
    throw host::ArgumentError(std::string(messages::INVALID_SMOOTHING) + std::string(smoothing));
}

std::string_view TextureSmoothing::name(Smoothing smoothing) noexcept {
    switch (smoothing) {
        case Smoothing::None: return NONE;
        case Smoothing::Trilinear: return TRILINEAR;
        case Smoothing::Bilinear: break;
    }
    // Reached for Bilinear and for a value outside the enum, so a name is always returned.
    return BILINEAR;
}

}  // namespace prism::textures
