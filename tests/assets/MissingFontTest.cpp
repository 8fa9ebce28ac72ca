// A machine without the colour emoji font must not make pictures without their things: the generator
// stops with one line naming the font file, and a file that is not such a font is refused the same way.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace assets_test {
namespace {

TEST(MakeAssets, StopsWithOneLineNamingAMissingOrUnreadableEmojiFont) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("missing-font-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "garbage.ttf") << "not a font";
    const struct {
        std::filesystem::path font;
        std::string line;
    } cases[] = {
        {dir / "none.ttf", "make-assets: " + (dir / "none.ttf").string() +
                               ": the colour emoji font is missing (install fonts-noto-color-emoji)\n"},
        {dir / "garbage.ttf",
         "make-assets: " + (dir / "garbage.ttf").string() + ": not a readable colour bitmap font\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        const std::string command = "NIMBLE_EMOJI_FONT='" + c.font.string() +
                                    "' '" MAKE_ASSETS "' --cache '" + (dir / "cache").string() + "' '" +
                                    (dir / "assets").string() + "' 2>'" + (dir / "stderr").string() +
                                    "' >/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        std::ifstream in(dir / "stderr");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.line);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace assets_test
