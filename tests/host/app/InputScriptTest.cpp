/*
 * Checks the scripts that feed timed input to a headless run. InputScript::parse turns each line
 * of text into commands that carry their frame and their origin as name and line number, and the
 * same origin heads its ArgumentError messages. length works out how many frames a list of
 * commands needs, and load reads a script from disk, reporting a file it will not take with a
 * PlatformError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "host/app/InputScript.h"
#include "host/core/Error.h"

namespace {

using host::InputCommand;
using host::InputScript;
using Kind = InputCommand::Kind;
namespace fs = std::filesystem;

// The command of line `line` of "s.txt".
InputCommand at(int line, int frame, Kind kind, double x = 0, double y = 0, std::uint32_t key = 0,
                std::string file = "") {
    // The origin is part of the command and so of the comparison: a right command credited to the
    // wrong line fails the test.
    return {frame, kind, x, y, key, std::move(file), "s.txt:" + std::to_string(line)};
}

TEST(InputScriptTest, ParsesEveryCommand) {
    const auto commands = InputScript::parse(
        "# a comment line\n"
        "0 tap 10 20.5\n"
        "\n"
        "3 press 1 2   # trailing comment\n"
        "3 move -4 5e1\n"
        "4 release 7 8\n"
        "5 key A\n"
        "5 key 7 down\n"
        "5 key ctrl up\n"
        "6 key 200 down\n"
        "7 deactivate\n"
        "8 activate\n"
        "9 lose-context\n"
        "9 restore-context\n"
        "10 capture out/frame.png\n"
        "11 move -10000 1e4\n",
        "s.txt");
    // One line can give two commands in the same frame: a tap is a press and a release, and a key
    // without a direction goes down and up. A single letter or digit stands for its character
    // code, so key 7 is 55, while key 200 is taken as the code itself. The last line lies exactly
    // on the position limit and is still accepted.
    const std::vector<InputCommand> expected{
        at(2, 0, Kind::Press, 10, 20.5),       at(2, 0, Kind::Release, 10, 20.5), at(4, 3, Kind::Press, 1, 2),
        at(5, 3, Kind::Move, -4, 50),          at(6, 4, Kind::Release, 7, 8),     at(7, 5, Kind::KeyDown, 0, 0, 65),
        at(7, 5, Kind::KeyUp, 0, 0, 65),       at(8, 5, Kind::KeyDown, 0, 0, 55), at(9, 5, Kind::KeyUp, 0, 0, 17),
        at(10, 6, Kind::KeyDown, 0, 0, 200),   at(11, 7, Kind::Deactivate),       at(12, 8, Kind::Activate),
        at(13, 9, Kind::LoseContext),          at(14, 9, Kind::RestoreContext),
        at(15, 10, Kind::Capture, 0, 0, 0, "out/frame.png"),                     at(16, 11, Kind::Move, -10000, 10000),
    };
    EXPECT_EQ(commands, expected);
}

TEST(InputScriptTest, NamesTheLineAndTheProblem) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Some literals are split, as in "\x9b" "31m", because a hex escape takes in every hex digit
    // that follows it. The excerpt of a long word here holds 24 characters: 23 x's and a euro sign
    // of three bytes make 26 bytes, and the sign stays whole. The overlong line has 11 + 1000 =
    // 1011 characters, so a trailing comment counts towards the limit. With the loss in frame 5
    // and the restore in frame 4, the restore runs first and is refused, though it is written
    // second.
    const Case cases[] = {
        {"x tap 1 2", "s.txt:1: a line starts with its frame number, not 'x'"},
        {"-1 tap 1 2", "s.txt:1: a line starts with its frame number, not '-1'"},
        {"\n\n4", "s.txt:3: a frame number needs a command"},
        {"1 fly", "s.txt:1: unknown command 'fly'"},
        {"1 tap 1", "s.txt:1: 'tap' takes 2 argument(s)"},
        {"1 move 1 nan", "s.txt:1: 'nan' is not a position"},
        {"1 move 1 2x", "s.txt:1: '2x' is not a position"},
        {"1 move inf 2", "s.txt:1: 'inf' is not a position"},
        // A piece dragged that far would never come back.
        {"1 move 1 -1e307", "s.txt:1: '-1e307' is too far off the stage (at most 10000 pixels either way)"},
        {"1 tap 10000.5 0", "s.txt:1: '10000.5' is too far off the stage (at most 10000 pixels either way)"},
        {"1 key", "s.txt:1: 'key' takes a key and optionally down or up"},
        {"1 key hyper", "s.txt:1: unknown key 'hyper'"},
        {"1 key 256", "s.txt:1: unknown key '256'"},
        {"1 key a sideways", "s.txt:1: a key goes down or up, not 'sideways'"},
        {"1 deactivate now", "s.txt:1: 'deactivate' takes 0 argument(s)"},
        {"1 capture", "s.txt:1: 'capture' takes 1 argument(s)"},
        // A bad word is quoted by its start only, however long it is.
        {"1 fly-to-the-moon-and-back-again-and-again", "s.txt:1: unknown command 'fly-to-the-moon-and-back...'"},
        // No byte but those of printable UTF-8 characters reaches the terminal raw: C0, DEL and C1 in its
        // UTF-8 form, and bytes that are not UTF-8 at all (a raw 0x9B starts an escape sequence on some
        // terminals; overlong forms, surrogates, cut sequences, bytes no character begins with).
        {"1 fly\x1b[2J", "s.txt:1: unknown command 'fly\\x1B[2J'"},
        {"1 key \x7f\xc2\x9b" "31m", "s.txt:1: unknown key '\\x7F\\xC2\\x9B31m'"},
        {"0 tap \x9b" "31mRED 1", "s.txt:1: '\\x9B31mRED' is not a position"},
        {"1 fly\xc0\x9b\xed\xa0\x80\xf8\xff", "s.txt:1: unknown command 'fly\\xC0\\x9B\\xED\\xA0\\x80\\xF8\\xFF'"},
        {"1 fly\xe2\x82", "s.txt:1: unknown command 'fly\\xE2\\x82'"},
        {"1 fly\xf4\x90\x80\x80", "s.txt:1: unknown command 'fly\\xF4\\x90\\x80\\x80'"},
        // Printable UTF-8 is quoted as it is, a character never cut by the excerpt.
        {"1 vol\xc3\xa9", "s.txt:1: unknown command 'vol\xc3\xa9'"},
        {"1 " + std::string(23, 'x') + "\xe2\x82\xac" + "more", "s.txt:1: unknown command '" + std::string(23, 'x') + "\xe2\x82\xac...'"},
        {"1 capture shot\x07.png",
         "s.txt:1: a capture's file name has a control character or a byte that is not UTF-8: 'shot\\x07.png'"},
        {"1 capture a\x9b" "31m.png",
         "s.txt:1: a capture's file name has a control character or a byte that is not UTF-8: 'a\\x9B31m.png'"},
        {"99999999999 tap 1 2", "s.txt:1: a line starts with its frame number, not '99999999999'"},
        {"# fine\n1 tap 1 2 #" + std::string(1000, 'x'), "s.txt:2: the line is longer than 1000 characters"},
        // A restore without a loss before it, in the order the commands run (by frame, then as written),
        // would lose the running context to restore it.
        {"1 restore-context", "s.txt:1: 'restore-context' has no lost context to restore"},
        {"1 lose-context\n2 restore-context\n3 restore-context",
         "s.txt:3: 'restore-context' has no lost context to restore"},
        {"5 lose-context\n4 restore-context", "s.txt:2: 'restore-context' has no lost context to restore"},
        {"4 restore-context\n4 lose-context", "s.txt:1: 'restore-context' has no lost context to restore"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::parse(c.text, "s.txt");
            // Reached only if parse took the text. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const host::ArgumentError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // Frame 5 runs before frame 6 although it is written after it, and within frame 7 the written
    // order puts the loss first. Each restore therefore has a loss to undo.
    EXPECT_NO_THROW(InputScript::parse("6 restore-context\n5 lose-context\n7 lose-context\n7 restore-context", "s.txt"));
    // A file name beyond ASCII is kept byte for byte as long as it is valid UTF-8.
    EXPECT_EQ(InputScript::parse("1 capture \xc3\xa9t\xc3\xa9.png", "s.txt").front().file, "\xc3\xa9t\xc3\xa9.png");
}

TEST(InputScriptTest, RunsLastToOnePastTheLastFrameWithoutOverflow) {
    EXPECT_EQ(InputScript::length({}), 0);
    // Frames count from 0, so a last command in frame 4 needs five frames. The highest frame
    // decides, not the last line.
    EXPECT_EQ(InputScript::length(InputScript::parse("4 tap 1 1\n2 activate", "s.txt")), 5);
    // The frame is the largest 32-bit int, so one past it fits only in a wider result.
    EXPECT_EQ(InputScript::length(InputScript::parse("2147483647 activate", "s.txt")), 2147483648LL);
}

// Only a regular file within the size limit is read: a pipe would block, a device never end.
TEST(InputScriptTest, OnlyARegularFileWithinTheSizeLimitIsRead) {
    // The process id keeps test runs going on side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("nimble-script-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // One byte over the limit. The temporary stream closes at the end of the statement, so the
    // file is complete before load looks at it.
    std::ofstream(folder / "big.txt") << std::string(InputScript::MAX_SCRIPT_BYTES + 1, '#');
    std::ofstream(folder / "ok.txt") << "3 tap 1 2\n";
    struct Case {
        fs::path file;
        const char* problem;
    };
    // The folder and the pipe exist only at run time, so their paths are built here. The size
    // message spells out 1024 * 1024 bytes, while big.txt takes its length from MAX_SCRIPT_BYTES.
    const Case cases[] = {
        {"/nonexistent/script.txt", "the input script cannot be read"},
        {folder, "the input script is not a regular file"},
        {folder / "pipe", "the input script is not a regular file"},
        {"/dev/zero", "the input script is not a regular file"},
        {folder / "big.txt", "the input script is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::load(c.file);
            ADD_FAILURE() << "loaded " << c.file;
        } catch (const host::PlatformError& e) {
            // The message starts with the path as it was passed in, which tells the refused files
            // apart.
            EXPECT_EQ(e.what(), c.file.string() + ": " + c.problem);
        }
    }
    // The file's single tap line counts as two commands, the press and the release.
    EXPECT_EQ(InputScript::load(folder / "ok.txt").size(), 2u);
    fs::remove_all(folder);
}

}  // namespace
