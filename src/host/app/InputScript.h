#pragma once
// A small text script of input at frames, for headless runs. One command per line:
//
//   <frame> tap <x> <y>              press and release at one place in the same frame
//   <frame> press <x> <y>
//   <frame> move <x> <y>
//   <frame> release <x> <y>
//   <frame> key <key> [down|up]      both, down first, when neither is given
//   <frame> deactivate | activate
//   <frame> lose-context | restore-context   a restore needs a loss before it, in the order the commands
//                                    run; a loss needs the context the application asked for to have
//                                    arrived (the driver refuses it at its frame otherwise)
//   <frame> capture <file>           the frame's picture, written after it is presented (the launcher
//                                    keeps the file below the capture folder or the current one)
//
// Frames count from 0; positions are stage pixels, at most MAX_POSITION either way (a piece dragged
// further would be lost for good). A key is a letter, a digit, one of shift, control
// (or ctrl), command, alt, escape, enter, space, tab, backspace, delete, left, right, up, down, or a
// key code 0-255. '#' starts a comment. Commands of one frame run in the order they are written.
//
// A script is the input of a run and may come from anywhere: only a regular file of at most
// MAX_SCRIPT_BYTES is read (never a pipe or a device, which could block or never end), lines are at
// most MAX_LINE_LENGTH characters, and errors quote at most a short excerpt of the offending word with
// every byte that is not part of a printable UTF-8 character escaped as \xNN (a capture's file name may
// hold no such byte).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct InputCommand {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Deactivate, Activate, LoseContext, RestoreContext, Capture };

    int frame = 0;
    Kind kind = Kind::Press;
    double x = 0;
    double y = 0;
    std::uint32_t keyCode = 0;
    std::string file;  // Capture
    // "<script>:<line>" for a command read from a script, so that a command refused as it runs names its
    // line; empty for input given in code.
    std::string origin;

    // `problem` as an error of this command: "<origin>: <problem>", or the problem alone for input given
    // in code.
    std::string refusal(std::string_view problem) const {
        return origin.empty() ? std::string(problem) : origin + ": " + std::string(problem);
    }

    friend bool operator==(const InputCommand&, const InputCommand&) = default;
};

struct InputScript {
    InputScript() = delete;

    static constexpr std::uintmax_t MAX_SCRIPT_BYTES = 1 << 20;
    static constexpr std::size_t MAX_LINE_LENGTH = 1000;
    // Several stage sizes: room for input just off the stage, none for a typo's 1e307.
    static constexpr double MAX_POSITION = 10000;

    // ArgumentError "<name>:<line>: <problem>" for the first line that does not parse, or for the first
    // restore-context with no loss before it.
    static std::vector<InputCommand> parse(std::string_view text, std::string_view name);
    // The frames a run needs to reach every command: one past the last command's frame, 0 for none.
    // Wide, since a frame may be the largest int.
    static std::int64_t length(const std::vector<InputCommand>& commands);
    // PlatformError naming the file when it cannot be read, is not a regular file or is too large.
    static std::vector<InputCommand> load(const std::filesystem::path& file);
};

}  // namespace host
