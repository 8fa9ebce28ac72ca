#pragma once
#include <cstdint>
#include <string_view>

namespace prism::textures {

// How a texture is sampled between texels. Display objects and batches hold the value, so comparing
// two smoothings on the render path costs one byte.
enum class Smoothing : std::uint8_t { None, Bilinear, Trilinear };

// The smoothing names as images take and report them.
struct TextureSmoothing {
    TextureSmoothing() = delete;

    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view BILINEAR = "bilinear";
    static constexpr std::string_view TRILINEAR = "trilinear";

    // Case-sensitive: only the three names above are valid.
    static bool isValid(std::string_view smoothing) noexcept;
    // ArgumentError "Invalid smoothing mode: <name>" for any other name.
    static Smoothing parse(std::string_view smoothing);
    static std::string_view name(Smoothing smoothing) noexcept;
};

}  // namespace prism::textures
