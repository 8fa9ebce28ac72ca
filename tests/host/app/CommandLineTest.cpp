/*
 * Checks how command line arguments become AppOptions: a full set of options, the defaults for an
 * empty list, the refusals and the help text. A refused list throws an ArgumentError whose message
 * names the option and the reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/app/CommandLine.h"
#include "host/core/Error.h"

namespace {

using host::CommandLine;

host::AppOptions parse(std::vector<std::string_view> arguments) { return CommandLine::parse(arguments); }

TEST(CommandLineTest, ReadsEveryOption) {
    const host::AppOptions options = parse({"--width", "960", "--headless", "--frames", "12", "--script", "in.txt",
                                            "--capture", "out/", "--assets", "/srv/app", "--seed", "7"});
    EXPECT_EQ(options.width, 960);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 12);
    EXPECT_EQ(options.script, "in.txt");
    EXPECT_EQ(options.capture, "out/");
    EXPECT_EQ(options.assets, "/srv/app");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_FALSE(options.help);

    const host::AppOptions defaults = parse({});
    EXPECT_EQ(defaults.width, 1136);
    EXPECT_FALSE(defaults.headless);
    // Zero can only mean that no frame count was given, since an explicit --frames 0 is refused.
    EXPECT_EQ(defaults.frames, 0);
    EXPECT_TRUE(parse({"--help"}).help);
}

TEST(CommandLineTest, RefusesWithOneLineReasons) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* message;
    };
    // A width that is no number and one that is merely not offered get different messages.
    // --script is refused here for what is absent beside it, not for its value.
    const Case cases[] = {
        {{"--width", "800"}, "--width is 960 or 1136, not 800"},
        {{"--width", "wide"}, "--width takes a whole number, not 'wide'"},
        {{"--frames", "0"}, "--frames needs at least 1"},
        {{"--frames"}, "--frames needs a value"},
        {{"--seed", "-1"}, "--seed takes a whole number, not '-1'"},
        {{"--script", "in.txt"}, "--script needs --headless"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.arguments);
            // Reached only if parse returned; without it an accepted list would pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const host::ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CommandLineTest, HelpNamesEveryOption) {
    // The names are written out by hand, so a new option is checked only once it is added here.
    for (const char* option : {"--width", "--headless", "--frames", "--script", "--capture", "--assets", "--seed"})
        EXPECT_NE(CommandLine::help().find(option), std::string_view::npos) << option;
}

}  // namespace
