#pragma once
// Turns a vertex and a fragment program's bytes into GLSL ES 3.00. Both device backends translate at
// upload, so a program the recording device accepts is exactly one the GL device accepts.
#include <cstdint>
#include <span>

#include "host/gpu/GpuTranslatedProgram.h"

namespace host {

class GpuProgramTranslator {
public:
    GpuProgramTranslator() = delete;

    // Raises PlatformError on bytes that either stage or the pair as a whole rejects.
    static GpuTranslatedProgram translate(std::span<const std::uint8_t> vertexBytes,
                                          std::span<const std::uint8_t> fragmentBytes);

    // The GPU's texture units a fragment program may use.
    static constexpr std::size_t MAX_SAMPLER_UNITS = 16;
};

}  // namespace host
