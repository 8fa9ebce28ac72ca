#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/gpu/GpuEnums.h"
#include "host/gpu/GpuProgram.h"
#include "prism/textures/TextureSmoothing.h"

namespace prism::display {

// The 73 shader programs quad batches draw with: one for untextured quads ("QB_q") and one for every
// textured state (tint x mip-mapping x repeat x smoothing x format), because the sampler options are
// part of a fragment program's text. They are assembled and registered once per program registry, and
// looked up by name at draw time: every name exists before the first draw asks for it.
//
// A textured program is named "QB_i." + its state bits in lower-case hexadecimal: 1 tinted, 2 mip-mapped,
// 4 repeat, 8 nearest ("none") or 16 trilinear smoothing, 32 "compressed" or 64 "compressedAlpha".
struct QuadBatchPrograms {
    QuadBatchPrograms() = delete;

    static constexpr std::string_view QUAD_PROGRAM_NAME = "QB_q";
    static constexpr int COUNT = 73;

    struct Text {
        std::string name;
        std::string vertex;
        std::string fragment;
    };

    // Program names as the registry keys them; made once, so a draw looking one up never allocates.
    static const std::string& quadProgramName();
    static const std::string& imageProgramName(bool tinted, bool mipMap = true, bool repeat = false,
                                             host::GpuTextureFormat format = host::GpuTextureFormat::Bgra,
                                             textures::Smoothing smoothing = textures::Smoothing::Bilinear);
    // The assembly source of every program, the untextured one first.
    static std::vector<Text> texts();
    // Registers every program on the current instance unless "QB_q" is registered there already.
    static void registerOnCurrentInstance();
    // The current instance's program of the name, registering the programs first when they are missing
    // (a registry emptied by a lost context).
    [[nodiscard]] static host::GpuProgram& program(const std::string& name);
};

}  // namespace prism::display
