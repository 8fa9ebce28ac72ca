/*
 * Builds the name, vertex text and fragment text of 73 quad programs: one that draws plain colour
 * and 72 that sample a texture. The list function walks the combinations of tint, repeat, mipmaps,
 * smoothing and format, and passes the same values to both helpers, so a name and its sampler
 * options describe one variant. Nothing is kept between calls.
 */
#include "QuadBatchProgramTexts.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view POSITION = "m44 op, va0, vc1 \n";
constexpr std::string_view COLOR = "mul v0, va1, vc0 \n";
constexpr std::string_view UV = "mov v1, va2      \n";

std::string imageProgramName(bool tinted, bool mipMap, bool repeat, std::string_view format,
                             std::string_view smoothing) {
    // Each choice has its own bits, so no two combinations share a name; bilinear and bgra add
    // none. Untinted, clamped, mipmapped, trilinear compressedAlpha gives 2 + 16 + 64 = 82, hence
    // "QB_i.52".
    unsigned bits = (tinted ? 1u : 0u) | (mipMap ? 2u : 0u) | (repeat ? 4u : 0u);
    if (smoothing == "none")
        bits |= 8;
    else if (smoothing == "trilinear")
        bits |= 16;
    if (format == "compressed")
        bits |= 32;
    else if (format == "compressedAlpha")
        bits |= 64;
    char hex[8];
    std::snprintf(hex, sizeof hex, "%x", bits);
    return "QB_i." + std::string(hex);
}

std::string samplerOptions(bool mipMap, bool repeat, std::string_view format, std::string_view smoothing) {
    std::string options = repeat ? "2d,repeat" : "2d,clamp";
    if (format == "compressed")
        options += ",dxt1";
    else if (format == "compressedAlpha")
        options += ",dxt5";
    options += smoothing == "none" ? ",nearest" : ",linear";
    // Without mipmaps, bilinear and trilinear yield identical options, so those variants differ in
    // name only.
    options += !mipMap ? ",mipnone" : smoothing == "trilinear" ? ",miplinear" : ",mipnearest";
    return options;
}

}  // namespace

std::vector<ProgramText> quadBatchProgramTexts() {
    std::vector<ProgramText> programs;
    programs.push_back({"QB_q", std::string(POSITION) + std::string(COLOR), "mov oc, v0       \n"});
    for (bool tinted : {true, false})
        for (bool repeat : {true, false})
            for (bool mipMap : {true, false})
                for (std::string_view smoothing : {"none", "bilinear", "trilinear"})
                    for (std::string_view format : {"bgra", "compressed", "compressedAlpha"}) {
                        std::string options = samplerOptions(mipMap, repeat, format, smoothing);
                        ProgramText program{
                            imageProgramName(tinted, mipMap, repeat, format, smoothing), {}, {}};
                        if (tinted) {
                            program.vertex = std::string(POSITION) + std::string(COLOR) + std::string(UV);
                            program.fragment =
                                "tex ft1,  v1, fs0 <" + options + "> \nmul  oc, ft1,  v0       \n";
                        } else {
                            // Without the tint, v0 is neither written nor read, while the texture
                            // coordinates stay in va2 and v1.
                            program.vertex = std::string(POSITION) + std::string(UV);
                            program.fragment = "tex  oc,  v1, fs0 <" + options + "> \n";
                        }
                        programs.push_back(std::move(program));
                    }
    return programs;
}
