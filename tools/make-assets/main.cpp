// make-assets: writes the game's pictures, atlases, texture descriptions and sounds, made from the
// content tables compiled into the game.
//
//   make-assets [--jobs N] [--cache DIR] ASSETS_DIR
//   make-assets --review OUT_DIR ASSETS_DIR

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "AssetGenerator.h"
#include "EmojiFont.h"
#include "ReviewSheets.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: make-assets [--jobs N] [--cache DIR] ASSETS_DIR\n"
                 "       make-assets --review OUT_DIR ASSETS_DIR\n");
    return 2;
}

}  // namespace

// Returns 0 on success, 1 when an exception reaches the handler below and 2 for a wrong command
// line.
int main(int argc, char** argv) {
    // Font and surface caches live until exit; handing them back keeps leak checkers quiet about them.
    struct ReleaseLibraryCaches {
        // Declared outside the try block, so this runs on every return, after the objects made
        // inside the block are gone.
        ~ReleaseLibraryCaches() {
            makeassets::EmojiFont::releaseShared();
            cairo_debug_reset_static_data();
            FcFini();
        }
    } releaseCaches;
    try {
        // hardware_concurrency may return 0 when the count is unknown.
        unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
        std::filesystem::path cache;
        std::filesystem::path review;
        std::filesystem::path root;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // An option given last, without its value, fails every test below and ends in the
            // usage text, as do unknown options and a second directory.
            const bool hasValue = i + 1 < argc;
            // Zero and negative counts become 1. Text that is not a number makes stoi throw, which
            // ends in the handler below with exit code 1.
            if (arg == "--jobs" && hasValue)
                jobs = static_cast<unsigned>(std::max(1, std::stoi(argv[++i])));
            else if (arg == "--cache" && hasValue)
                cache = argv[++i];
            else if (arg == "--review" && hasValue)
                review = argv[++i];
            else if (!arg.starts_with("--") && root.empty())
                root = arg;
            else
                return usage();
        }
        if (root.empty()) return usage();

        // Review mode returns before any assets are generated, so --jobs and --cache have no
        // effect with it.
        if (!review.empty()) {
            makeassets::ReviewSheets::write(root, review);
            std::printf("make-assets: review sheets written to %s\n", review.c_str());
            return 0;
        }
        // The default cache sits beside the assets: out/assets gives out/make-assets-cache. With a
        // trailing slash, parent_path only drops the slash and the cache lands inside the
        // directory.
        if (cache.empty()) cache = root.parent_path() / "make-assets-cache";
        const auto start = std::chrono::steady_clock::now();
        const auto summary = makeassets::AssetGenerator(root, cache).run(jobs);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "make-assets: %zu files, %.1f MB in %s, generated in %.1f s on %u threads (%zu sounds from the "
            "cache)\n",
            summary.files, summary.bytes / 1e6, root.c_str(), seconds, jobs, summary.soundsReused);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-assets: %s\n", e.what());
        return 1;
    }
}
