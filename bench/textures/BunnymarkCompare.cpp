// The framework's side of compare-testsprite2.sh: the bunnymark on GLES3 (EGL surfaceless, llvmpipe)
// moved as testsprite2 moves its sprites, timed by the rule of present-timer.c: after the warm-up frames
// (and a glFinish), the time from the end of one frame to the end of the next, with a glFinish after
// every frame in "finish" mode or one after the last frame in "sustained" mode, counted in.
//
//   bunnymark_compare SPRITES SIZE FILTER MODE [FRAMES [WARMUP]]
//   FILTER: default | nearest | bilinear      MODE: finish | sustained
//
// Prints "<milliseconds per frame> ms/frame draws=<draw calls per frame>".
#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "BunnyScene.h"
#include "host/core/Trace.h"

namespace {

using prism::textures::Smoothing;

int usage() {
    std::fprintf(stderr,
                 "usage: bunnymark_compare SPRITES SIZE default|nearest|bilinear finish|sustained [FRAMES [WARMUP]]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return usage();
    const int sprites = std::atoi(argv[1]);
    const int size = std::atoi(argv[2]);
    const std::string_view filter = argv[3];
    const std::string_view mode = argv[4];
    const int frames = argc > 5 ? std::atoi(argv[5]) : 300;
    const int warmup = argc > 6 ? std::atoi(argv[6]) : 60;
    if (sprites <= 0 || size <= 0 || 64 % size != 0 || frames <= 0 || warmup < 0) return usage();
    std::optional<Smoothing> smoothing;
    if (filter == "nearest")
        smoothing = Smoothing::None;
    else if (filter == "bilinear")
        smoothing = Smoothing::Bilinear;
    else if (filter != "default")
        return usage();
    if (mode != "finish" && mode != "sustained") return usage();
    const bool finishEach = mode == "finish";

    const host::ScopedTraceCapture quiet;
    bench_textures::BunnyOptions options;
    options.device = host::HeadlessDriver::Device::Gles;
    options.count = sprites;
    options.spriteSize = size;
    options.wholePixelMoves = true;
    options.smoothing = smoothing;
    bench_textures::BunnyScene scene(options);
    for (int i = 0; i < warmup; ++i) {
        scene.frame();
        if (finishEach) glFinish();
    }
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        scene.frame();
        if (finishEach) glFinish();
    }
    glFinish();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.3f ms/frame draws=%d\n", elapsed.count() / frames, scene.drawCount());
    return 0;
}
