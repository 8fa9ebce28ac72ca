/*
 * Turns asset files into plain values that tests can compare: packed pixels, named rectangles and
 * a length in seconds. On unreadable input the picture and atlas readers record a test failure and
 * return an empty result, so the calling test runs on; the MP3 reader only returns a negative
 * number, which the caller has to check.
 */
#include "AssetFiles.h"

#include <gtest/gtest.h>
#include <mpg123.h>
#include <png.h>

#include <pugixml.hpp>

namespace assets_test {

std::filesystem::path assetsRoot() {
    return std::filesystem::path(NIMBLE_BINARY_DIR) / "assets";
}

// "../assets/a.mp3" loses its "../", then "assets", and becomes <root>/a.mp3. Any other start
// records a failure but still yields a path.
std::filesystem::path fileOf(std::string_view appPathOrUrl) {
    std::string_view path = appPathOrUrl;
    if (path.starts_with("../")) path.remove_prefix(3);
    EXPECT_TRUE(path.starts_with("assets/")) << appPathOrUrl;
    return assetsRoot() / std::filesystem::path(path).lexically_relative("assets");
}

Picture readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        ADD_FAILURE() << file << ": " << image.message;
        return picture;
    }
    // Set before PNG_IMAGE_SIZE, which depends on it; libpng then converts whatever the file
    // stores to four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        ADD_FAILURE() << file << ": " << image.message;
        return picture;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(bytes.size() / 4);
    // Bytes 11 22 33 44 (hex) become 0x11223344. The red byte is widened to unsigned first, since
    // shifting it by 24 could reach an int's sign bit.
    for (std::size_t i = 0; i < picture.rgba.size(); ++i)
        picture.rgba[i] = (std::uint32_t(bytes[i * 4]) << 24) | (bytes[i * 4 + 1] << 16) |
                          (bytes[i * 4 + 2] << 8) | bytes[i * 4 + 3];
    return picture;
}

std::vector<std::string> Atlas::framesOf(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map is ordered by name, so the result is already sorted.
    for (const auto& [name, region] : regions)
        if (name.starts_with(prefix)) names.push_back(name);
    return names;
}

Atlas readAtlas(const std::filesystem::path& xmlFile) {
    Atlas atlas;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(xmlFile.c_str());
    if (!parsed) {
        ADD_FAILURE() << xmlFile << ": " << parsed.description();
        return atlas;
    }
    const pugi::xml_node root = doc.document_element();
    atlas.imagePath = root.attribute("imagePath").as_string();
    for (const pugi::xml_node sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        // A repeated name fails the test, and the later region then replaces the earlier. Missing
        // number attributes read as 0.
        EXPECT_FALSE(atlas.regions.contains(name)) << xmlFile << ": " << name << " twice";
        atlas.regions[name] = {sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                               sub.attribute("width").as_int(), sub.attribute("height").as_int()};
    }
    return atlas;
}

double mp3Seconds(const std::filesystem::path& file) {
    // A function-local static, so the library is initialised once, on the first call.
    static const int initialised = mpg123_init();
    if (initialised != MPG123_OK) return -1;
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (handle == nullptr) return -1;
    double seconds = -1;
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open(handle, file.c_str()) == MPG123_OK &&
        mpg123_getformat(handle, &rate, &channels, &encoding) == MPG123_OK && rate > 0 && channels > 0) {
        std::vector<unsigned char> buffer(mpg123_outblock(handle));
        std::size_t bytes = 0, total = 0;
        int status = MPG123_OK;
        while ((status = mpg123_read(handle, buffer.data(), buffer.size(), &bytes)) == MPG123_OK)
            total += bytes;
        // The read that ends the loop may still have delivered bytes along with its final status.
        total += bytes;
        // Anything but a clean end of stream leaves -1. At 44100 Hz, stereo, 2 bytes a sample,
        // 1764000 bytes make 441000 frames, or 10 seconds.
        if (status == MPG123_DONE)
            seconds = static_cast<double>(total) / (mpg123_encsize(encoding) * channels) /
                      static_cast<double>(rate);
    }
    mpg123_close(handle);
    mpg123_delete(handle);
    return seconds;
}

}  // namespace assets_test
