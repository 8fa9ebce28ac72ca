#pragma once
// A running instance on the recording device (textures need a context; pixels are not looked at) and
// a small block font whose glyphs tell a layout's arithmetic at a glance:
//   every letter a-z is 4 x 6 points, advances 5, offset 0, except
//   'x' with xoffset 2 (a glyph that starts left of its image), 'w' 20 wide (wider than small boxes);
//   space: empty region, advance 3; tab: empty region, advance 6;
//   kerning: 'v' after 'k' moves by -2.
//   size 8, line height 8, base 6.
#include <string>
#include <string_view>

#include "host/core/Ref.h"
#include "host/xml/XmlDocument.h"
#include "prism/core/PrismFixture.h"
#include "prism/text/BitmapFont.h"
#include "prism/textures/Texture.h"

namespace text_test {

inline std::string blockFontXml(std::string_view infoAttributes = R"(face="block" size="8" smooth="0")") {
    std::string xml =
        "<font><info " + std::string(infoAttributes) + R"(/><common lineHeight="8" base="6"/><chars>)";
    for (char c = 'a'; c <= 'z'; ++c) {
        const int width = c == 'w' ? 20 : 4;
        const int xoffset = c == 'x' ? 2 : 0;
        xml += "<char id=\"" + std::to_string(static_cast<int>(c)) + "\" x=\"" +
               std::to_string((c - 'a') % 8 * 5) + "\" y=\"" + std::to_string((c - 'a') / 8 * 7) +
               "\" width=\"" + std::to_string(width) + "\" height=\"6\" xoffset=\"" +
               std::to_string(xoffset) + "\" yoffset=\"0\" xadvance=\"5\"/>";
    }
    xml += R"(<char id="32" x="0" y="40" width="0" height="0" xoffset="0" yoffset="0" xadvance="3"/>)";
    xml += R"(<char id="9" x="0" y="40" width="0" height="0" xoffset="0" yoffset="0" xadvance="6"/>)";
    xml += R"(</chars><kernings><kerning first="107" second="118" amount="-2"/></kernings></font>)";
    return xml;
}

class FontFixture : public prism_test::PrismFixture {
protected:
    void SetUp() override {
        makeDriver(64, 64);
        makePrism();
        driver->runFrames(1);
        trace.clear();
    }

    // A font on a 64 x 64 point texture of the given scale.
    host::Ref<prism::text::BitmapFont> makeFont(std::string_view xml, double scale = 1) {
        auto description = host::XmlDocument::parse(xml, "test.fnt");
        return host::make<prism::text::BitmapFont>(
            prism::textures::Texture::fromColor(64, 64, 0xFFFFFFFF, false, scale), description.get());
    }
    host::Ref<prism::text::BitmapFont> blockFont() { return makeFont(blockFontXml()); }
};

}  // namespace text_test
