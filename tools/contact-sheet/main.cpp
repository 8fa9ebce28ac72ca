// Pictures every screen of the game at one stage width and lays them out on one contact sheet:
//
//   contact-sheet [--width 960|1136] OUTPUT.png
//
// `cmake --build build/dev --target contact-sheets` makes both widths' sheets under docs/.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScreenSheet.h"
#include "ScreenTour.h"
#include "host/app/FrameCapture.h"

namespace {

// Five thumbnails a row keep the sheet about as wide as a page of documentation shows.
constexpr int COLUMNS = 5;

constexpr const char* USAGE = "Usage: contact-sheet [--width 960|1136] OUTPUT.png\n";

struct Arguments {
    int width = 1136;
    std::string output;
};

std::optional<Arguments> parse(const std::vector<std::string_view>& words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--width" && i + 1 < words.size() && (words[i + 1] == "960" || words[i + 1] == "1136"))
            arguments.width = std::stoi(std::string(words[++i]));
        else if (arguments.output.empty() && !words[i].starts_with("-"))
            arguments.output = words[i];
        else
            return std::nullopt;
    }
    if (arguments.output.empty()) return std::nullopt;
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = parse({argv + 1, argv + argc});
    if (!arguments) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    try {
        contactsheet::ScreenSheet sheet("Nimblepod 2 at " + std::to_string(arguments->width) + "x640", COLUMNS);
        contactsheet::ScreenTour(arguments->width, [&](const std::string& name, const host::BitmapData& picture) {
            sheet.add(name, picture);
        }).run();
        host::FrameCapture::writePng(*sheet.render(), arguments->output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contact-sheet: %s\n", error.what());
        return 1;
    }
    return 0;
}
