#pragma once
// Saves a picture as an RGBA PNG file.
#include <filesystem>

#include "PixelImage.h"

namespace minifont {

struct PngFile {
    PngFile() = delete;
    // Throws std::runtime_error naming the file and libpng's reason.
    static void write(const PixelImage& image, const std::filesystem::path& path);
};

}  // namespace minifont
