#pragma once
// The device's named values. Callers that hold names as text (blend modes, texture formats read from
// data files) convert them once with the parse functions; the device itself only sees the enums.
#include <string_view>

namespace host {

enum class GpuProgramType { Vertex, Fragment };

enum class GpuBlendFactor {
    One, Zero, SourceAlpha, OneMinusSourceAlpha, SourceColor, OneMinusSourceColor,
    DestinationAlpha, OneMinusDestinationAlpha, DestinationColor, OneMinusDestinationColor,
};

enum class GpuTextureFormat { Bgra, Compressed, CompressedAlpha };

enum class GpuVertexFormat { Float1, Float2, Float3, Float4 };

enum class GpuCompareMode { Always, Equal, Greater, GreaterEqual, Less, LessEqual, Never, NotEqual };

enum class GpuTriangleFace { None, Back, Front, FrontAndBack };

// Each parse function raises ArgumentError naming the kind and the text when the name is unknown.
GpuProgramType parseGpuProgramType(std::string_view name);
GpuBlendFactor parseGpuBlendFactor(std::string_view name);
GpuTextureFormat parseGpuTextureFormat(std::string_view name);
GpuVertexFormat parseGpuVertexFormat(std::string_view name);
GpuCompareMode parseGpuCompareMode(std::string_view name);
GpuTriangleFace parseGpuTriangleFace(std::string_view name);

std::string_view toString(GpuProgramType value);
std::string_view toString(GpuBlendFactor value);
std::string_view toString(GpuTextureFormat value);
std::string_view toString(GpuVertexFormat value);
std::string_view toString(GpuCompareMode value);
std::string_view toString(GpuTriangleFace value);

// Number of floats one attribute of the format reads.
constexpr int componentCount(GpuVertexFormat format) { return static_cast<int>(format) + 1; }

}  // namespace host
