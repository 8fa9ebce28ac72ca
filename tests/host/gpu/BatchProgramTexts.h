/*
 * Builds pairs of assembly texts, vertex first, beginning with the untextured program. Five nested
 * loops then add 2 x 2 x 2 x 3 x 3 = 72 textured pairs, 73 in all. Tinting changes both texts
 * together, because the fragment text may read v0 only if the vertex text writes it.
 */
#pragma once
// The framework's quad-batch program texts: one for coloured quads and one per combination of tint,
// repeat, mip-mapping, smoothing and texture format. A representative start-up load for the device.
#include <string>
#include <utility>
#include <vector>

namespace gpu_test {

inline std::vector<std::pair<std::string, std::string>> batchProgramTexts() {
    const std::string quadVertex = "m44 op, va0, vc1 \nmul v0, va1, vc0 \n";
    std::vector<std::pair<std::string, std::string>> texts{{quadVertex, "mov oc, v0       \n"}};
    for (bool tinted : {true, false})
        for (bool repeat : {true, false})
            for (bool mipMap : {true, false})
                for (const char* smoothing : {"none", "bilinear", "trilinear"})
                    for (const char* format : {"bgra", "compressed", "compressedAlpha"}) {
                        // Repeat, mip-mapped, trilinear and compressed gives
                        // "2d,repeat,dxt1,linear,miplinear".
                        std::string options = std::string("2d,") + (repeat ? "repeat" : "clamp");
                        if (std::string(format) == "compressed") options += ",dxt1";
                        if (std::string(format) == "compressedAlpha") options += ",dxt5";
                        const bool none = std::string(smoothing) == "none";
                        const bool trilinear = std::string(smoothing) == "trilinear";
                        options += none ? ",nearest" : ",linear";
                        // Without mip-mapping, bilinear and trilinear both end in
                        // ",linear,mipnone", so some pairs in the list are equal.
                        options += !mipMap ? ",mipnone" : trilinear ? ",miplinear" : ",mipnearest";
                        if (tinted)
                            texts.emplace_back(quadVertex + "mov v1, va2      \n",
                                               "tex ft1,  v1, fs0 <" + options + "> \nmul  oc, ft1,  v0       \n");
                        else
                            texts.emplace_back("m44 op, va0, vc1 \nmov v1, va2      \n",
                                               "tex  oc,  v1, fs0 <" + options + "> \n");
                    }
    return texts;
}

}  // namespace gpu_test
