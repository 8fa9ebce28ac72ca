/*
 * Turns the argument list into AppOptions in one pass from left to right, throwing ArgumentError
 * at the first argument it cannot accept. Rules for a single option are checked as it is read, and
 * the one rule that joins two options is checked after the loop. A repeated option keeps its last
 * value.
 */
#include "host/app/CommandLine.h"

#include <charconv>
#include <string>

#include "host/core/Error.h"

namespace host {

namespace {

// The whole text must be one decimal number that fits the type. An empty text or an overflow sets
// the error, and "12x" stops before the end, so each is refused. A minus sign is read only for
// signed types, so a seed of "-1" is refused here, while "--frames -1" gets as far as its own
// range check.
template <class Number>
Number number(std::string_view option, std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw ArgumentError(std::string(option) + " takes a whole number, not '" + std::string(text) + "'");
    return value;
}

}  // namespace

std::string_view CommandLine::help() {
    return "Usage: nimblepod [options]\n"
           "\n"
           "  --width 960|1136        screen width in pixels (default 1136; the height is 640)\n"
           "  --headless              run without a window, on a virtual clock of 60 frames a second\n"
           "  --frames N              run N frames, then quit (headless default: to the script's end)\n"
           "  --script FILE           headless input script (see docs/host.md)\n"
           "  --capture FILE_OR_DIR   write the last frame to FILE, or every frame into DIR, as PNG\n"
           "  --assets DIR            the application folder holding assets/ (default: beside the program)\n"
           "  --seed N                seed for the random numbers, to repeat a run exactly\n"
           "  --help                  show this text\n"
           "\n"
           "Closing the window quits; the Escape key does not.\n";
}

AppOptions CommandLine::parse(std::span<const std::string_view> arguments) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Takes the next argument and moves the loop's index onto it, so the loop does not read
        // the value as an option. Call it once per option; a second call would consume another
        // argument.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= arguments.size()) throw ArgumentError(std::string(option) + " needs a value");
            return arguments[++i];
        };
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--width") {
            options.width = number<int>(option, value());
            if (options.width != 960 && options.width != 1136)
                throw ArgumentError("--width is 960 or 1136, not " + std::to_string(options.width));
        } else if (option == "--frames") {
            options.frames = number<int>(option, value());
            // Zero is refused because in AppOptions it stands for no frame count given.
            if (options.frames < 1) throw ArgumentError("--frames needs at least 1");
        } else if (option == "--script") {
            options.script = std::filesystem::path(value());
        } else if (option == "--capture") {
            options.capture = std::filesystem::path(value());
        } else if (option == "--assets") {
            options.assets = std::filesystem::path(value());
        } else if (option == "--seed") {
            options.seed = number<std::uint64_t>(option, value());
        } else {
            throw ArgumentError("unknown option '" + std::string(option) + "'");
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (options.script && !options.headless) throw ArgumentError("--script needs --headless");
    return options;
}

}  // namespace host
