#pragma once
// A validated program pair and its GLSL ES 3.00 text, with what a draw must feed it.
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// One texture unit of a translated fragment program: sampler register `sampler` read with the sampler
// word `word`. A register sampled with two different words takes two units, since the filter and wrap
// state live in the sampler object bound to a unit.
struct GpuSamplerUnit {
    std::uint16_t sampler;
    std::uint32_t word;
};

struct GpuTranslatedProgram {
    std::string vertexSource;
    std::string fragmentSource;
    std::uint8_t attributesRead = 0;  // bit n: va<n> must be bound
    std::uint8_t samplersRead = 0;    // bit n: fs<n> must be bound
    std::uint8_t cubeSamplers = 0;    // bit n: fs<n> is sampled as a cube
    int vertexConstantsRead = 0;      // vc[0, n) feed the program
    int fragmentConstantsRead = 0;    // fc[0, n)
    std::vector<GpuSamplerUnit> samplerUnits;  // unit i is the uniform "s<i>"
};

}  // namespace host
