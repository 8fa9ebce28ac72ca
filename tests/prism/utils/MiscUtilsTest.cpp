/*
 * Pins down the small helpers for text formatting, colours, alignment and scale mode names,
 * angles, powers of two and class names. Each test stands alone and shares no state with the
 * others; the larger ones walk a table of inputs and expected results. The edge cases matter most
 * here: missing arguments, null strings, components out of range, and sizes that have no 32-bit
 * answer.
 */
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "prism/utils/Color.h"
#include "prism/utils/HAlign.h"
#include "prism/utils/ScaleMode.h"
#include "prism/utils/VAlign.h"
#include "prism/utils/deg2rad.h"
#include "prism/utils/formatString.h"
#include "prism/utils/getClassName.h"
#include "prism/utils/getNextPowerOfTwo.h"

using namespace prism::utils;

static_assert(!std::is_default_constructible_v<Color> && !std::is_default_constructible_v<HAlign> &&
              !std::is_default_constructible_v<VAlign> && !std::is_default_constructible_v<ScaleMode>);

TEST(FormatString, ReplacesPlaceholdersPassByPass) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Pass n replaces each "{n}" in the text left by the pass before. The closing brace is part of
    // the match, so "{10}" survives pass 1 and receives the eleventh argument, "k". Null pointers
    // print as "null", and 2.0 prints without a fraction.
    const Case cases[] = {
        {formatString("[{0} type={1}]", "Event", "added"), "[Event type=added]"},
        {formatString("{0}{0}", "ab"), "abab"},
        {formatString("{1}{0}", "{1}", "x"), "xx"},   // text inserted by pass 0 is replaced in pass 1
        {formatString("{0}-{3}", 1, 2, 3), "1-{3}"},  // no argument for {3}
        {formatString("{0}"), "{0}"},
        {formatString("{0} {1} {2} {3}", 2.0, 1.5, true, false), "2 1.5 true false"},
        {formatString("{0}/{1}/{2}", nullptr, static_cast<const char*>(nullptr), std::string("s")),
         "null/null/s"},
        {formatString("{0}{10}", "a", 1, 2, 3, 4, 5, 6, 7, 8, 9, "k"), "ak"},
        {formatString("{0", "x"), "{0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Color, PacksAndUnpacksChannels) {
    // The named colours carry no alpha, so they compare equal to a plain rgb value.
    EXPECT_EQ(Color::rgb(255, 255, 0), Color::YELLOW);
    EXPECT_EQ(Color::argb(255, 255, 0, 0), 0xffff0000u);
    EXPECT_EQ(Color::getRed(Color::OLIVE), 128);
    EXPECT_EQ(Color::getGreen(Color::OLIVE), 128);
    EXPECT_EQ(Color::getBlue(Color::OLIVE), 0);
    EXPECT_EQ(Color::getAlpha(Color::OLIVE), 0);
    EXPECT_EQ(Color::getAlpha(0xFF123456u), 255);  // the top byte is read unsigned
    // 256 shifted left by 16 is 0x1000000, one bit into the alpha byte; below, -1 sets all 32
    // bits.
    EXPECT_EQ(Color::rgb(256, 0, 0), 0x1000000u);  // out-of-range components spill over
    EXPECT_EQ(Color::rgb(0, 0, -1), 0xFFFFFFFFu);
}

TEST(Alignment, NamesAreValidCaseSensitively) {
    EXPECT_TRUE(HAlign::isValid("center") && VAlign::isValid("center"));
    EXPECT_TRUE(HAlign::isValid(HAlign::LEFT) && HAlign::isValid("right"));
    EXPECT_TRUE(VAlign::isValid("top") && VAlign::isValid("bottom"));
    // The names joined by "or" must all be refused, since a single accepted one makes the
    // condition true.
    EXPECT_FALSE(HAlign::isValid("top") || HAlign::isValid("Left") || VAlign::isValid("left") ||
                 HAlign::isValid(""));
    EXPECT_TRUE(ScaleMode::isValid("none") && ScaleMode::isValid("noBorder") &&
                ScaleMode::isValid("showAll"));
    EXPECT_FALSE(ScaleMode::isValid("fill"));
}

TEST(Deg2Rad, DividesThenMultiplies) {
    // 180/180 = 1 and -90/180 = -0.5 are exact, so dividing first allows an exact comparison.
    EXPECT_EQ(deg2rad(180), std::numbers::pi);
    EXPECT_EQ(deg2rad(-90), -std::numbers::pi / 2);
}

TEST(GetNextPowerOfTwo, RoundsUpWithinThirtyTwoBits) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t in, out;
    };
    // Zero and negative input give 1, and a power of two is its own answer. The first entry spells
    // out Case because the list's element type is deduced from it.
    for (auto [in, out] : {Case{0, 1},
                           {-5, 1},
                           {std::numeric_limits<std::int32_t>::min(), 1},
                           {1, 1},
                           {2, 2},
                           {3, 4},
                           {1023, 1024},
                           {1024, 1024},
                           {1025, 2048},
                           {1 << 30, 1 << 30}})
        EXPECT_EQ(getNextPowerOfTwo(in), out) << in;
    // 1 << 30 is the largest power of two in a signed 32-bit integer, so anything above it has no
    // result and must throw.
    for (std::int32_t tooLarge : {(1 << 30) + 1, kMax})
        EXPECT_THROW(getNextPowerOfTwo(tooLarge), host::RangeError);
}

namespace outer::inner {
struct Named {};
// A template whose argument is itself qualified: cutting at the last "::" would leave just
// "Named>".
template <class T>
struct Box {};
}  // namespace outer::inner

TEST(GetClassName, DropsTheNamespace) {
    EXPECT_EQ(getClassName(typeid(outer::inner::Named)), "Named");
    EXPECT_EQ(getClassName(typeid(Color)), "Color");
    // Only the qualifier of the outer name goes; the template argument keeps its own.
    EXPECT_EQ(getClassName(typeid(outer::inner::Box<outer::inner::Named>)), "Box<outer::inner::Named>");
    EXPECT_EQ(getClassName(typeid(double)), "double");
}
