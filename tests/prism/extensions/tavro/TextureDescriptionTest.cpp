/*
 * Checks how the XML description of a screen's textures becomes a folder and a table of images.
 * The parser gets the text, a file name that it uses in its messages and the content scale factor,
 * so no files are needed here. A table of cases covers the choice of folder, and separate tests
 * cover the image entries and the input that is refused.
 */
#include "prism/extensions/tavro/TextureDescription.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/core/Error.h"

namespace prism::extensions::tavro {
namespace {

struct FolderCase {
    const char* label;
    std::string directories;
    double contentScaleFactor;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FolderCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.label; }

class FolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderChoice, PicksTheOneMatchingScaleTextElseTheFirstDirectory) {
    const FolderCase& c = GetParam();
    const std::string text = "<textures><image name=\"a\" src=\"a.png\"/>" + c.directories + "</textures>";
    // The factor is written out as text and compared with each scale attribute. Exactly one match
    // wins; none or several fall back to the first directory.
    EXPECT_EQ(TextureDescription::parse(text, "t.xml", c.contentScaleFactor).folder(), c.expected) << c.label;
}

// Several cases rely on that fallback to expose a wrong match. If 1.0 or a missing scale counted
// as 1, there would be two matches and a would be chosen instead of b. In the last case the nested
// directory would match factor 2, but it is not looked at, so top is taken as the first.
INSTANTIATE_TEST_SUITE_P(
    Table, FolderChoice,
    ::testing::Values(
        FolderCase{"second of 1 and 2 at factor 2",
                   R"(<directory scale="1" path="sd"/><directory scale="2" path="hd"/>)", 2, "hd"},
        FolderCase{"text 1 matches, 1.0 does not",
                   R"(<directory scale="1.0" path="a"/><directory scale="1" path="b"/>)", 1, "b"},
        FolderCase{"a missing scale never matches",
                   R"(<directory path="a"/><directory scale="1" path="b"/>)", 1, "b"},
        FolderCase{"2.0 is not chosen for 2: none match, the first is taken",
                   R"(<directory scale="1" path="a"/><directory scale="2.0" path="b"/>)", 2, "a"},
        FolderCase{"several matches take the first directory, not the first match",
                   R"(<directory scale="2" path="a"/><directory scale="1" path="b"/><directory scale="1" path="c"/>)", 1,
                   "a"},
        FolderCase{"1.5 is written 1.5", R"(<directory scale="1" path="a"/><directory scale="1.5" path="b"/>)", 1.5,
                   "b"},
        FolderCase{"no 1.5 directory", R"(<directory scale="1" path="a"/><directory scale="2" path="b"/>)", 1.5, "a"},
        FolderCase{"only direct children count",
                   R"(<group><directory scale="2" path="deep"/></group><directory scale="1" path="top"/>)", 2, "top"}));

TEST(TextureDescription, ImagesGetFolderPathsAndOnlyExactAtlasTypeIsAnAtlas) {
    const TextureDescription description = TextureDescription::parse(R"(
        <textures>
          <image name="page1" src="page1.png" type="atlas" xml="page1.xml"/>
          <directory scale="1" path="assets/game1/sd"/>
          <image name="upper" src="upper.png" type="Atlas" xml="upper.xml"/>
          <image name="plain" src="plain.png"/>
          <nested><image name="hidden" src="hidden.png"/></nested>
        </textures>)",
                                                                      "t.xml", 1);
    ASSERT_NE(description.image("page1"), nullptr);
    // The image is listed before the directory, so paths can only be joined once the whole
    // description has been read.
    EXPECT_EQ(description.image("page1")->path, "assets/game1/sd/page1.png");
    EXPECT_EQ(description.image("page1")->atlasPath, "assets/game1/sd/page1.xml");
    EXPECT_TRUE(description.image("page1")->isAtlas());
    ASSERT_NE(description.image("upper"), nullptr);
    // The type is compared with its case, so Atlas gives a plain image even though an xml
    // attribute is present.
    EXPECT_FALSE(description.image("upper")->isAtlas());
    ASSERT_NE(description.image("plain"), nullptr);
    EXPECT_FALSE(description.image("plain")->isAtlas());
    EXPECT_EQ(description.image("hidden"), nullptr);
    EXPECT_EQ(description.image("missing"), nullptr);
}

TEST(TextureDescription, RejectsWhatCannotBeResolvedNamingTheFile) {
    struct Case {
        const char* text;
        // Being a std::string, the message is compared with what() by content; two char pointers
        // would be compared by address.
        std::string message;
    } cases[] = {
        {R"(<textures><image name="a" src="a.png"/></textures>)", std::string("t.xml: no directory element")},
        {R"(<textures><directory scale="1" path="p"/><image name="a" src="a.png"/><image name="a" src="b.png"/></textures>)",
         std::string("t.xml: image listed twice: a")},
    };
    for (const Case& c : cases) {
        try {
            TextureDescription::parse(c.text, "t.xml", 1);
            // Reached only when parse returns without raising, which would otherwise let the case
            // pass unnoticed.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const host::Error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // Broken XML raises a PlatformError, and only its type is checked here.
    EXPECT_THROW(TextureDescription::parse("<textures><directory", "t.xml", 1), host::PlatformError);
}

}  // namespace
}  // namespace prism::extensions::tavro
