/*
 * Builds the shader programs that quad batches draw with, one for untextured quads and one for
 * each combination of tint, repeat, mipmapping, smoothing and texture format. A combination is
 * packed into bits that select a ready-made name, so looking up a name for a draw builds no
 * string. The programs are assembled and registered together on the current Prism instance, either
 * ahead of time or when program first misses one.
 */
#include "prism/display/QuadBatchPrograms.h"

#include <array>
#include <cstdio>

#include "prism/core/Prism.h"
#include "shader/utils/ShaderAssembler.h"

namespace prism::display {

using host::GpuTextureFormat;
using textures::Smoothing;

namespace {

// Inputs as QuadBatch::renderCustom binds them: va0 position, va1 colour, va2 texture coordinates,
// vc0 the alpha factors, and the matrix in the four constants from vc1. v0 and v1 carry colour and
// texture coordinates to the fragment program.
constexpr std::string_view POSITION = "m44 op, va0, vc1 \n";
constexpr std::string_view COLOR = "mul v0, va1, vc0 \n";
constexpr std::string_view TEXCOORDS = "mov v1, va2      \n";
constexpr std::string_view QUAD_FRAGMENT = "mov oc, v0       \n";

constexpr unsigned TINTED = 1, MIPMAP = 2, REPEAT = 4, NEAREST = 8, TRILINEAR = 16, DXT1 = 32, DXT5 = 64;
// Seven independent bits give 128 slots. Some are never asked for, such as those with both NEAREST
// and TRILINEAR set.
constexpr std::size_t NAME_SLOTS = 128;

// Bilinear smoothing and the Bgra format set no bit. A tinted, repeating CompressedAlpha texture
// with bilinear smoothing gives 1 + 4 + 64 = 69, hence the name "QB_i.45" in hexadecimal.
unsigned stateBits(bool tinted, bool mipMap, bool repeat, GpuTextureFormat format, Smoothing smoothing) {
    unsigned bits = (tinted ? TINTED : 0) | (mipMap ? MIPMAP : 0) | (repeat ? REPEAT : 0);
    if (smoothing == Smoothing::None) bits |= NEAREST;
    if (smoothing == Smoothing::Trilinear) bits |= TRILINEAR;
    if (format == GpuTextureFormat::Compressed) bits |= DXT1;
    if (format == GpuTextureFormat::CompressedAlpha) bits |= DXT5;
    return bits;
}

const std::array<std::string, NAME_SLOTS>& programNames() {
    // Built once, on first use, and never changed, so references to the names stay valid for
    // callers to keep.
    static const std::array<std::string, NAME_SLOTS> names = [] {
        std::array<std::string, NAME_SLOTS> made;
        for (std::size_t bits = 0; bits < NAME_SLOTS; ++bits) {
            // The largest value, 127, is "7f", so two digits and the terminator fit.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%zx", bits);
            made[bits] = "QB_i." + std::string(hex);
        }
        return made;
    }();
    return names;
}

// Bilinear smoothing without repeat or mipmaps gives "2d,clamp,linear,mipnone". Trilinear differs
// from bilinear only when there are mipmaps to blend between.
std::string samplerOptions(bool mipMap, bool repeat, GpuTextureFormat format, Smoothing smoothing) {
    std::string options = repeat ? "2d,repeat" : "2d,clamp";
    if (format == GpuTextureFormat::Compressed) options += ",dxt1";
    if (format == GpuTextureFormat::CompressedAlpha) options += ",dxt5";
    options += smoothing == Smoothing::None ? ",nearest" : ",linear";
    if (!mipMap)
        options += ",mipnone";
    else
        options += smoothing == Smoothing::Trilinear ? ",miplinear" : ",mipnearest";
    return options;
}

}  // namespace

const std::string& QuadBatchPrograms::quadProgramName() {
    static const std::string name(QUAD_PROGRAM_NAME);
    return name;
}

const std::string& QuadBatchPrograms::imageProgramName(bool tinted, bool mipMap, bool repeat, GpuTextureFormat format,
                                                       Smoothing smoothing) {
    // The bits stay below NAME_SLOTS, so the unchecked index is in range.
    return programNames()[stateBits(tinted, mipMap, repeat, format, smoothing)];
}

std::vector<QuadBatchPrograms::Text> QuadBatchPrograms::texts() {
    std::vector<Text> programs;
    programs.reserve(COUNT);
    programs.push_back({quadProgramName(), std::string(POSITION) + std::string(COLOR),
                        std::string(QUAD_FRAGMENT)});
    // The loops yield 2 * 2 * 2 * 3 * 3 = 72 image programs beside the quad program. A new
    // smoothing or format must be added here as well as in stateBits, or its name would have no
    // program.
    for (bool tinted : {true, false})
        for (bool repeat : {true, false})
            for (bool mipMap : {true, false})
                for (Smoothing smoothing : {Smoothing::None, Smoothing::Bilinear, Smoothing::Trilinear})
                    for (GpuTextureFormat format :
                         {GpuTextureFormat::Bgra, GpuTextureFormat::Compressed, GpuTextureFormat::CompressedAlpha}) {
                        const std::string options = samplerOptions(mipMap, repeat, format, smoothing);
                        Text text{imageProgramName(tinted, mipMap, repeat, format, smoothing), {}, {}};
                        if (tinted) {
                            text.vertex = std::string(POSITION) + std::string(COLOR) + std::string(TEXCOORDS);
                            // The texel is multiplied by v0, the vertex colour already scaled by
                            // the draw's alpha. The untinted variant writes the texel directly and
                            // saves the colour input and the multiplication.
                            text.fragment = "tex ft1,  v1, fs0 <" + options + "> \nmul  oc, ft1,  v0       \n";
                        } else {
                            text.vertex = std::string(POSITION) + std::string(TEXCOORDS);
                            text.fragment = "tex  oc,  v1, fs0 <" + options + "> \n";
                        }
                        programs.push_back(std::move(text));
                    }
    return programs;
}

void QuadBatchPrograms::registerOnCurrentInstance() {
    core::Prism& target = *core::Prism::current();
    // The quad program stands for the whole set: if it is there, the others are taken to be there
    // too. This makes repeated calls cheap, as each growing batch makes one. A current Prism
    // instance is required.
    if (target.hasProgram(quadProgramName())) return;
    shader::utils::ShaderAssembler assembler;
    for (const Text& text : texts()) {
        // The assembler reuses its buffer: keep the vertex bytes while the fragment program assembles.
        const std::vector<std::uint8_t> vertex = assembler.assemble(shader::utils::ShaderAssembler::VERTEX, text.vertex);
        // A reference is enough here, because the bytes are registered before the assembler runs
        // again.
        const std::vector<std::uint8_t>& fragment =
            assembler.assemble(shader::utils::ShaderAssembler::FRAGMENT, text.fragment);
        target.registerProgram(text.name, vertex, fragment);
    }
}

// The name must come from quadProgramName or imageProgramName: after one attempt to register the
// set, the result is used without a further check.
host::GpuProgram& QuadBatchPrograms::program(const std::string& name) {
    core::Prism& target = *core::Prism::current();
    host::GpuProgram* found = target.getProgram(name);
    if (!found) {
        registerOnCurrentInstance();
        found = target.getProgram(name);
    }
    return *found;
}

}  // namespace prism::display
