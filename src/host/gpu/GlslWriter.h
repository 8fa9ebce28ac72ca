#pragma once
// Writes one validated program stage as GLSL ES 3.00.
//
// Translation rules (docs/gpu.md has the full table):
// - registers become vec4 variables of the same name; constants are the uniform arrays vc[] and fc[];
//   temporaries and outputs are locals that start at 0, so reading before writing gives 0;
// - a write mask selects components of the full vec4 result; scalar results (dp3, dp4) are replicated;
// - relative constant indices are clamped to the array, so no index reaches outside it at run time;
// - every target is stored top row first, so the vertex stage flips y (and maps depth 0..1 to -1..1).
#include <span>
#include <string>

#include "host/gpu/GpuDecodedProgram.h"
#include "host/gpu/GpuTranslatedProgram.h"

namespace host {

class GlslWriter {
public:
    GlslWriter() = delete;

    static std::string writeVertex(const GpuDecodedProgram& program);
    // `units` maps each (sampler, word) pair of the program's tex instructions to a texture unit.
    static std::string writeFragment(const GpuDecodedProgram& program, std::span<const GpuSamplerUnit> units);
};

}  // namespace host
