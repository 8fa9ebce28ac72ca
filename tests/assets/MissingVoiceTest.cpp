// A machine without the speech synthesiser or its voice must not make silent or wrongly voiced sounds: the
// generator stops with one line that names the package to install.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace assets_test {
namespace {

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MakeAssets, StopsWithOneLineNamingAMissingSynthesiserOrVoice) {
    struct Case {
        const char* what;
        const char* festival;  // stand-in script on the PATH, or nullptr for none
        const char* line;
    };
    const Case cases[] = {
        {"no festival", nullptr,
         "make-assets: the speech synthesiser festival is not installed (Debian package festival): run "
         "scripts/install-deps\n"},
        // Festival answers, but loading the voice fails as it does when the voice package is missing.
        {"no voice", "#!/bin/sh\n[ \"$1\" = --version ] && exit 0\nexit 255\n",
         "make-assets: Festival's voice voice_cmu_us_slt_arctic_hts is not installed (Debian package "
         "festvox-us-slt-hts): run scripts/install-deps\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("missing-voice-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "bin");
        // Only the encoder is found, and the stand-in when there is one.
        std::filesystem::create_symlink("/usr/bin/lame", dir / "bin" / "lame");
        if (c.festival != nullptr) {
            std::ofstream(dir / "bin" / "festival") << c.festival;
            std::filesystem::permissions(dir / "bin" / "festival", std::filesystem::perms::owner_all);
        }
        const std::string command = "PATH='" + (dir / "bin").string() +
                                    "' '" MAKE_ASSETS "' --jobs 2 --cache '" + (dir / "cache").string() +
                                    "' '" + (dir / "assets").string() + "' 2>'" + (dir / "stderr").string() +
                                    "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(readText(dir / "stderr"), c.line);
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace assets_test
