#pragma once
#include <numbers>

namespace prism::utils {

// Divides first, then multiplies, so that results match the framework's other angle code bit for bit.
constexpr double deg2rad(double deg) noexcept {
    return (deg / 180) * std::numbers::pi;
}

}  // namespace prism::utils
