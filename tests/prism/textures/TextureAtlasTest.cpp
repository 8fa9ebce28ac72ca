/*
 * Builds texture atlases and checks which regions and frames they keep, in what units and order,
 * and how the regions they refuse are reported. An atlas comes either from inline XML, parsed and
 * handed to the constructor by atlasOf, or from plain names added one by one in atlasNamed.
 * Refused elements are reported while the atlas is being constructed, so a test that looks at the
 * report sets up its trace capture or handler before that. The report handler is shared by the
 * whole process and has to be taken back when a test ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TextureDevice.h"
#include "host/core/Error.h"
#include "host/core/ScopeGuard.h"
#include "host/core/Trace.h"
#include "host/xml/XmlDocument.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/DamageReport.h"
#include "prism/textures/SubTexture.h"
#include "prism/textures/TextureAtlas.h"

using host::geom::Rectangle;
using prism::textures::ConcreteTexture;
using prism::textures::DamageReport;
using prism::textures::SubTexture;
using prism::textures::Texture;
using prism::textures::TextureAtlas;
using Strings = std::vector<std::string>;

namespace {

// An atlas texture needs no device for region bookkeeping.
host::Ref<ConcreteTexture> atlasTexture(double scale = 1) {
    // The size is in texels. Regions come out in points, that is texels divided by `scale`.
    return textures_test::concrete(256, 128, scale);
}

// The name given to the parser is the one that source() and the report line show later.
host::Ref<TextureAtlas> atlasOf(std::string_view xml, double scale = 1) {
    auto document = host::XmlDocument::parse(xml, "atlas.xml");
    return host::make<TextureAtlas>(atlasTexture(scale), document.get());
}

// The regions share one rectangle, since the tests that use this look at names and object
// identity.
host::Ref<TextureAtlas> atlasNamed(const Strings& names) {
    auto atlas = host::make<TextureAtlas>(atlasTexture());
    for (const std::string& name : names) atlas->addRegion(name, Rectangle{0, 0, 8, 8});
    return atlas;
}

}  // namespace

TEST(TextureAtlasTest, RegionsAndFramesAreReadInPointsFromDirectSubTextureChildren) {
    // At scale 2 each number in the XML comes out halved. "trimmedAway" has no area of its own but
    // is kept because it has a frame; without one, a region of zero size is left out.
    auto atlas = atlasOf(R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="plain" x="0" y="0" width="64" height="32"/>
        <SubTexture name="trimmedAway" x="0" y="0" width="0" height="0" frameX="0" frameY="0" frameWidth="4096" frameHeight="16"/>
        <SubTexture name="framed" x="2" y="4" width="60" height="30" frameX="-2" frameY="-3" frameWidth="70" frameHeight="40"/>
        <SubTexture name="zeroFrame" x="0" y="0" width="8" height="8" frameWidth="0" frameHeight="8"/>
        <SubTexture name="halfFrame" x="0" y="0" width="8" height="8" frameWidth="10"/>
        <SubTexture name="units" x="12.5px" y=" 3" width="8" height="8"/>
        <SubTexture x="1" y="1" width="1" height="1"/>
        <SubTexture name="plain" x="8" y="8" width="16" height="16"/>
        <Other><SubTexture name="nested" x="0" y="0" width="1" height="1"/></Other>
      </TextureAtlas>)",
                         2);
    EXPECT_EQ(*atlas->getRegion("plain"), (Rectangle{4, 4, 8, 8}));  // the later element replaces, at scale 2
    EXPECT_EQ(atlas->getFrame("plain"), nullptr);
    EXPECT_EQ(*atlas->getFrame("framed"), (Rectangle{-1, -1.5, 35, 20}));
    // A frame needs both a width and a height above zero. "zeroFrame" has a width of 0 and
    // "halfFrame" has no height, so neither gets one.
    EXPECT_EQ(atlas->getFrame("zeroFrame"), nullptr);
    EXPECT_EQ(atlas->getFrame("halfFrame"), nullptr);
    // A picture trimmed to nothing keeps its size, as big as a texture can be.
    EXPECT_EQ(*atlas->getFrame("trimmedAway"), (Rectangle{0, 0, 2048, 8}));
    // Leading blanks and text after the number are ignored: "12.5px" reads as 12.5 and " 3" as 3,
    // then both are halved.
    EXPECT_EQ(*atlas->getRegion("units"), (Rectangle{6.25, 1.5, 4, 4}));
    // An element without a name is filed under the empty string.
    EXPECT_EQ(*atlas->getRegion(""), (Rectangle{0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(atlas->getRegion("nested"), nullptr);
}

TEST(TextureAtlasTest,
     ARegionWithoutAUsableCornerOrSizeOrOutsideTheTextureIsLeftOutAndTracedWhileTheOthersStay) {
    struct Case {
        const char* element;
        const char* name;
        // The part of the line that follows the document name and the fixed wording.
        const char* traced;
    };
    // The texture is 256x128.
    const Case cases[] = {
        {R"(<SubTexture name="walk" y="0" width="8" height="8"/>)", "walk",
         "'walk' (x is missing or not a number)"},
        {R"(<SubTexture name="walk" x="0" y="abc" width="8" height="8"/>)", "walk",
         "'walk' (y is missing or not a number)"},
        {R"(<SubTexture name="run" x="0" y="0" width="Infinity" height="8"/>)", "run",
         "'run' (width is missing or not a number)"},
        {R"(<SubTexture x="0" y="0" width="8"/>)", "",
         "'' (height is missing or not a number)"},
        {R"(<SubTexture name="far" x="1000000" y="0" width="99999999" height="8"/>)", "far",
         "'far' (outside the texture)"},
        {R"(<SubTexture name="edge" x="250" y="0" width="8" height="8"/>)", "edge",
         "'edge' (outside the texture)"},
        {R"(<SubTexture name="low" x="0" y="121" width="8" height="8"/>)", "low",
         "'low' (outside the texture)"},
        {R"(<SubTexture name="left" x="-1" y="0" width="8" height="8"/>)", "left",
         "'left' (outside the texture)"},
        {R"(<SubTexture name="negative" x="8" y="8" width="-4" height="8"/>)", "negative",
         "'negative' (outside the texture)"},
        // Nothing to see and no size to take.
        {R"(<SubTexture name="empty" x="8" y="8" width="0" height="0"/>)", "empty", "'empty' (zero size)"},
        {R"(<SubTexture name="flat" x="8" y="8" width="8" height="0"/>)", "flat", "'flat' (zero size)"},
        // A frame is a finite box around its region, no larger than a texture can be.
        {R"(<SubTexture name="f" x="0" y="0" width="8" height="8" frameX="NaN" frameWidth="8" frameHeight="8"/>)",
         "f", "'f' (frameX is missing or not a number)"},
        {R"(<SubTexture name="f" x="0" y="0" width="8" height="8" frameX="0" frameY="0" frameWidth="Infinity" frameHeight="8"/>)",
         "f", "'f' (frameWidth is missing or not a number)"},
        {R"(<SubTexture name="f" x="0" y="0" width="8" height="8" frameX="5000" frameY="0" frameWidth="8" frameHeight="8"/>)",
         "f", "'f' (frame not around the region)"},
        {R"(<SubTexture name="f" x="0" y="0" width="8" height="8" frameX="-1" frameY="0" frameWidth="8" frameHeight="8"/>)",
         "f", "'f' (frame not around the region)"},
        {R"(<SubTexture name="f" x="0" y="0" width="8" height="8" frameX="0" frameY="-3" frameWidth="8" frameHeight="10"/>)",
         "f", "'f' (frame not around the region)"},
        {R"(<SubTexture name="f" x="0" y="0" width="8" height="8" frameX="-5e8" frameY="0" frameWidth="1e9" frameHeight="8"/>)",
         "f", "'f' (frame larger than a texture)"},
    };
    // Each element sits between two good ones, which have to survive it. The bounds are tight:
    // "edge" ends at 250 + 8 = 258 of 256 and "low" at 121 + 8 = 129 of 128. A frame at -1 with
    // width 8 puts the region at 1 to 9, past the frame's end; one at -3 with height 10 puts it at
    // 3 to 11.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Has to exist before the atlas is made, as the line is traced during construction.
        host::ScopedTraceCapture trace;
        const auto atlas =
            atlasOf(std::string(R"(<a><SubTexture name="ok" x="0" y="0" width="1" height="1"/>)") +
                    c.element + R"(<SubTexture name="after" x="248" y="120" width="8" height="8"/></a>)");
        // Names come back sorted, not in document order. "after" ends exactly at 248 + 8 = 256 and
        // 120 + 8 = 128.
        EXPECT_EQ(atlas->getNames(), (Strings{"after", "ok"}))
            << "a region up to the texture's edge is inside";
        EXPECT_EQ(atlas->getTexture(c.name), nullptr);
        EXPECT_EQ(trace.lines(), (Strings{std::string("atlas.xml: regions left out: ") + c.traced}));
        EXPECT_EQ(atlas->leftOut(), (Strings{c.name}));
        EXPECT_EQ(atlas->source(), "atlas.xml");
    }
}

TEST(TextureAtlasTest, EveryRegionLeftOutOfADocumentIsNamedOnOneLine) {
    host::ScopedTraceCapture trace;
    const auto atlas = atlasOf(R"(<a><SubTexture name="a" x="0" y="0" width="999" height="1"/>)"
                               R"(<SubTexture name="b" x="0" y="0" width="1" height="1"/>)"
                               R"(<SubTexture name="c" y="0" width="1" height="1"/></a>)");
    EXPECT_EQ(atlas->getNames(), (Strings{"b"}));
    // Refused names keep the order of the document, and the line joins them with a comma instead
    // of tracing one line each.
    EXPECT_EQ(atlas->leftOut(), (Strings{"a", "c"}));
    EXPECT_EQ(trace.lines(), (Strings{"atlas.xml: regions left out: 'a' (outside the texture), "
                                      "'c' (x is missing or not a number)"}));
}

// An application that reports damaged files its own way takes the line in place of the trace.
TEST(TextureAtlasTest, TheLineGoesToTheHandlerAnApplicationSets) {
    Strings reported;
    DamageReport::setHandler([&](std::string line) { reported.push_back(std::move(line)); });
    // The handler refers to the local `reported`, so it must not stay set once the test is left.
    // The guard is declared after the vector and therefore runs before the vector is destroyed.
    const host::ScopeGuard takeBack([] { DamageReport::setHandler(nullptr); });
    host::ScopedTraceCapture trace;
    atlasOf(R"(<a><SubTexture name="a" x="0" y="0" width="0" height="1"/></a>)");
    EXPECT_EQ(trace.lines(), Strings{});
    EXPECT_EQ(reported, (Strings{"atlas.xml: regions left out: 'a' (zero size)"}));
}

TEST(TextureAtlasTest, NamesMatchThePrefixCaseSensitivelyAndSortIgnoringCase) {
    auto atlas = atlasNamed({"walk_02", "Walk_01", "walk_10", "run_01", "a_1", "aB"});
    // "Walk_01" is not matched because of its capital letter.
    EXPECT_EQ(atlas->getNames("walk"), (Strings{"walk_02", "walk_10"}));
    // The order is that of lower-case letters: "a_1" precedes "aB" because '_' sorts before 'b',
    // though it sorts after 'B'.
    EXPECT_EQ(atlas->getNames(), (Strings{"a_1", "aB", "run_01", "Walk_01", "walk_02", "walk_10"}));

    // Names already in the vector are kept and sorted together with the new ones, so "xray" comes
    // before "zeta".
    Strings held{"zeta"};
    atlas->addRegion("xray", Rectangle{0, 0, 1, 1});
    EXPECT_EQ(atlas->getNames("x", held), (Strings{"xray", "zeta"}));
}

TEST(TextureAtlasTest, TexturesByPrefixAreNewRegionsAfterWhatTheVectorHeld) {
    auto atlas = atlasNamed({"walk_02", "walk_01", "run_01"});
    const auto first = host::make<SubTexture>(atlasTexture());
    std::vector<host::Ref<Texture>> textures{first};
    atlas->getTextures("walk", textures);
    ASSERT_EQ(textures.size(), 3u);
    // Unlike getNames, getTextures leaves what the vector held at the front and adds the matches
    // behind it.
    EXPECT_EQ(textures[0], first);
    EXPECT_EQ(textures[1]->frame(), (Rectangle{0, 0, 8, 8}));

    const std::vector<host::Ref<Texture>> again = atlas->getTextures("walk");
    ASSERT_EQ(again.size(), 2u);
    // A lookup makes new texture objects each time. They still show the same part of the same
    // parent, which the clipping and the parent's address confirm.
    EXPECT_NE(again[0], textures[1]);
    EXPECT_EQ(static_cast<SubTexture&>(*again[0]).clipping(),
              static_cast<SubTexture&>(*textures[1]).clipping());
    EXPECT_EQ(&static_cast<SubTexture&>(*again[0]).parent(), &atlas->texture());
}

TEST(TextureAtlasTest, UnknownNamesGiveNothingAndRemovingThemChangesNothing) {
    auto atlas = atlasNamed({"a"});
    EXPECT_EQ(atlas->getTexture("b"), nullptr);
    // Removing an unknown name neither throws nor touches the region that exists.
    atlas->removeRegion("b");
    EXPECT_EQ(atlas->getNames(), (Strings{"a"}));
    atlas->removeRegion("a");
    EXPECT_EQ(atlas->getRegion("a"), nullptr);
}
