/*
 * Converts the device's enum values to and from their text names. Each enum has one constant table
 * of value and name pairs, and two shared templates search it, one by name and one by value, so a
 * name that parses is also the name toString gives back. Unknown text raises ArgumentError, while
 * a value without an entry yields an empty view. The tables never change at run time.
 */
#include "host/gpu/GpuEnums.h"

#include <array>
#include <string>
#include <utility>

#include "host/core/Error.h"

namespace host {

namespace {

// N must equal the number of rows: a row too many fails to compile, while one too few leaves a
// padding pair of the enum's first value and an empty name, which parse would then match.
template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

constexpr NameTable<GpuProgramType, 2> kProgramTypes{{
    {GpuProgramType::Vertex, "vertex"}, {GpuProgramType::Fragment, "fragment"},
}};

// Lookups compare values, not positions, so rows may stand in any order; a new enumerator needs a
// row here and a larger count.
constexpr NameTable<GpuBlendFactor, 10> kBlendFactors{{
    {GpuBlendFactor::One, "one"},
    {GpuBlendFactor::Zero, "zero"},
    {GpuBlendFactor::SourceAlpha, "sourceAlpha"},
    {GpuBlendFactor::OneMinusSourceAlpha, "oneMinusSourceAlpha"},
    {GpuBlendFactor::SourceColor, "sourceColor"},
    {GpuBlendFactor::OneMinusSourceColor, "oneMinusSourceColor"},
    {GpuBlendFactor::DestinationAlpha, "destinationAlpha"},
    {GpuBlendFactor::OneMinusDestinationAlpha, "oneMinusDestinationAlpha"},
    {GpuBlendFactor::DestinationColor, "destinationColor"},
    {GpuBlendFactor::OneMinusDestinationColor, "oneMinusDestinationColor"},
}};

constexpr NameTable<GpuTextureFormat, 3> kTextureFormats{{
    {GpuTextureFormat::Bgra, "bgra"},
    {GpuTextureFormat::Compressed, "compressed"},
    {GpuTextureFormat::CompressedAlpha, "compressedAlpha"},
}};

constexpr NameTable<GpuVertexFormat, 4> kVertexFormats{{
    {GpuVertexFormat::Float1, "float1"},
    {GpuVertexFormat::Float2, "float2"},
    {GpuVertexFormat::Float3, "float3"},
    {GpuVertexFormat::Float4, "float4"},
}};

constexpr NameTable<GpuCompareMode, 8> kCompareModes{{
    {GpuCompareMode::Always, "always"},
    {GpuCompareMode::Equal, "equal"},
    {GpuCompareMode::Greater, "greater"},
    {GpuCompareMode::GreaterEqual, "greaterEqual"},
    {GpuCompareMode::Less, "less"},
    {GpuCompareMode::LessEqual, "lessEqual"},
    {GpuCompareMode::Never, "never"},
    {GpuCompareMode::NotEqual, "notEqual"},
}};

constexpr NameTable<GpuTriangleFace, 4> kTriangleFaces{{
    {GpuTriangleFace::None, "none"},
    {GpuTriangleFace::Back, "back"},
    {GpuTriangleFace::Front, "front"},
    {GpuTriangleFace::FrontAndBack, "frontAndBack"},
}};

template <class E, std::size_t N>
E parse(const NameTable<E, N>& table, std::string_view kind, std::string_view name) {
    // The match is exact, including case: "sourceAlpha" is found, while "SourceAlpha" runs through
    // the whole table and raises.
    for (const auto& [value, text] : table)
        if (text == name) return value;
    throw ArgumentError("Invalid " + std::string(kind) + ": " + std::string(name));
}

// The returned view points at a string literal from the table, so it stays valid for the whole
// run.
template <class E, std::size_t N>
std::string_view name(const NameTable<E, N>& table, E value) {
    for (const auto& [entry, text] : table)
        if (entry == value) return text;
    // Reached only by a value with no row, such as an unlisted integer cast to the enum.
    return {};
}

}  // namespace

GpuProgramType parseGpuProgramType(std::string_view n) { return parse(kProgramTypes, "program type", n); }
GpuBlendFactor parseGpuBlendFactor(std::string_view n) { return parse(kBlendFactors, "blend factor", n); }
GpuTextureFormat parseGpuTextureFormat(std::string_view n) { return parse(kTextureFormats, "texture format", n); }
GpuVertexFormat parseGpuVertexFormat(std::string_view n) { return parse(kVertexFormats, "vertex format", n); }
GpuCompareMode parseGpuCompareMode(std::string_view n) { return parse(kCompareModes, "compare mode", n); }
GpuTriangleFace parseGpuTriangleFace(std::string_view n) { return parse(kTriangleFaces, "triangle face", n); }

std::string_view toString(GpuProgramType v) { return name(kProgramTypes, v); }
std::string_view toString(GpuBlendFactor v) { return name(kBlendFactors, v); }
std::string_view toString(GpuTextureFormat v) { return name(kTextureFormats, v); }
std::string_view toString(GpuVertexFormat v) { return name(kVertexFormats, v); }
std::string_view toString(GpuCompareMode v) { return name(kCompareModes, v); }
std::string_view toString(GpuTriangleFace v) { return name(kTriangleFaces, v); }

}  // namespace host
