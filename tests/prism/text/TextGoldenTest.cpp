// Text fields in the mini font drawn on the GLES3 device and read back from the frame. The goldens
// under tests/golden/text/ were looked at by a person: regenerate them with NIMBLE_UPDATE_GOLDENS=1 and
// look again before committing. mini-font-4x.png is also the sheet to read the whole font from.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "FontFixture.h"
#include "host/display/GoldenImage.h"
#include "prism/display/Quad.h"
#include "prism/display/QuadBatch.h"
#include "prism/display/Sprite.h"
#include "prism/text/TextField.h"

using prism::text::TextField;

namespace {

std::string utf8(std::uint32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

class TextGolden : public prism_test::PrismFixture {
protected:
    // A root on a dark opaque background of the stage's size.
    prism::display::Sprite& stage(int width, int height) {
        makeDriver(width, height);
        makePrism();
        driver->runFrames(1);
        auto& root = static_cast<prism::display::Sprite&>(*prism->root());
        root.addChild(host::make<prism::display::Quad>(width, height, 0x203040));
        return root;
    }
    // The goldens of this module live beside the host's, in tests/golden/text/.
    void expectFrameMatches(const std::string& name) {
        host::testing::expectMatchesGolden(*driver->capture(), "../text/" + name, 0);
    }
};

}  // namespace

TEST_F(TextGolden, MiniFontFieldWithBorderAndAlignment) {
    auto& root = stage(200, 64);
    auto field = host::make<TextField>(184, 48, "Hello, Nimblepod!\nA bient\xC3\xB4t: 12,50 \xE2\x82\xAC",
                                       "mini", 16, 0xFFCC00);
    field->setX(8);
    field->setY(8);
    field->setBorder(true);
    root.addChild(field);
    driver->runFrames(1);
    expectFrameMatches("mini-field.png");
}

// Native-font text goes through the native engine with its underline and the face's kerning pairs:
// the line sits under each line of text, and "AV", "VA" and "To" close up.
TEST_F(TextGolden, NativeFieldUnderlinedAndKerned) {
    auto& root = stage(240, 96);
    auto field = host::make<TextField>(224, 80, "AVATAR To Wave\nunderlined", "Verdana", 24, 0xFFFFFF);
    field->setX(8);
    field->setY(8);
    field->setUnderline(true);
    root.addChild(field);
    driver->runFrames(1);
    expectFrameMatches("native-underlined-kerned.png");
}

// Every glyph of the font at four times its size, twelve to a row in code order, sharp pixels.
TEST_F(TextGolden, AllMiniGlyphsAtFourTimesTheirSize) {
    std::string sheet;
    int inRow = 0;
    auto add = [&](std::uint32_t code) {
        sheet += utf8(code);
        sheet += ++inRow % 12 == 0 ? "\n" : " ";
    };
    for (std::uint32_t code = 33; code <= 126; ++code) add(code);
    for (std::uint32_t code = 161; code <= 255; ++code) add(code);
    add(8364);

    auto& root = stage(640, 540);
    auto field = host::make<TextField>(624, 524, sheet, "mini", 32, 0xFFFFFF);
    field->setX(8);
    field->setY(8);
    field->setHAlign("left");
    field->setVAlign("top");
    root.addChild(field);
    driver->runFrames(1);
    expectFrameMatches("mini-font-4x.png");

    const auto* batch = dynamic_cast<prism::display::QuadBatch*>(field->getChildAt(1));
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->numQuads(), 190) << "every glyph but the space, none lost to wrapping or the box";
}
