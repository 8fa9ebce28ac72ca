/*
 * Covers XmlDocument::parse and the XmlElement handles it leads to: finding children, reading
 * attributes as text or numbers, gathering text, and reporting malformed input. Elements that are
 * not found come back empty instead of throwing, whereas bad XML throws a PlatformError. The tests
 * also pin down that entities are not expanded from a DTD and that an element stays usable after
 * the document reference is gone.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/xml/XmlDocument.h"

using namespace host;
using ::testing::ElementsAre;

namespace {

// Lists one attribute of every child in order; a child without it adds an empty string, so the
// count still shows.
std::vector<std::string> names(const XmlElement::Children& children, std::string_view attribute) {
    std::vector<std::string> result;
    for (XmlElement e : children) result.emplace_back(e.attributeText(attribute));
    return result;
}

// Returns the error's message, or "parsed" when the text was accepted, which then fails the
// callers' comparisons.
std::string parseErrorOf(std::string_view text) {
    try {
        static_cast<void>(XmlDocument::parse(text, "assets/x/atlas.xml"));
    } catch (const PlatformError& e) {
        return e.what();
    }
    return "parsed";
}

}  // namespace

// Only direct children count: a region nested deeper, or under another element, is not a region.
TEST(XmlDocumentTest, DirectChildrenByNameInDocumentOrder) {
    Ref<XmlDocument> doc = XmlDocument::parse(R"(
        <TextureAtlas imagePath="atlas.png">
          <SubTexture name="walk_02" x="0"/>
          <Other name="skip"><SubTexture name="nested"/></Other>
          <SubTexture name="walk_01"><SubTexture name="deeper"/></SubTexture>
          <!-- a comment --><SubTexture name="run_01"/>
        </TextureAtlas>)",
                                              "atlas.xml");
    XmlElement root = doc->root();
    EXPECT_EQ(root.name(), "TextureAtlas");
    EXPECT_THAT(names(root.children("SubTexture"), "name"), ElementsAre("walk_02", "walk_01", "run_01"));
    // An empty name selects child elements of any name; the comment between them is not an element
    // and is left out.
    EXPECT_THAT(names(root.children(""), "name"), ElementsAre("walk_02", "skip", "walk_01", "run_01"));
    EXPECT_TRUE(root.children("subtexture").empty());  // names are case-sensitive
    // child gives the first match in document order, so walk_02 comes before walk_01.
    EXPECT_EQ(root.child("SubTexture").attributeText("name"), "walk_02");
}

TEST(XmlDocumentTest, AttributesTellAbsentFromEmptyAndParseLeniently) {
    Ref<XmlDocument> doc = XmlDocument::parse(
        R"(<a empty="" x="12.5px" bad="abc" id="0x41" big="4294967297" t="1	2"/>)", "a.xml");
    XmlElement a = doc->root();
    EXPECT_EQ(a.attribute("empty"), std::optional<std::string_view>(""));
    EXPECT_EQ(a.attribute("missing"), std::nullopt);
    // attributeText gives an empty string for a missing attribute too, so only attribute can tell
    // the two apart.
    EXPECT_EQ(a.attributeText("missing"), "");
    EXPECT_EQ(a.attributeText("t"), "1 2");  // white space in values folds to spaces, as XML requires

    // The number is read from the front of the text and the unit is ignored.
    EXPECT_EQ(a.numberAttribute("x"), 12.5);
    EXPECT_TRUE(std::isnan(a.numberAttribute("bad")));
    EXPECT_TRUE(std::isnan(a.numberAttribute("missing")));
    // An empty value is NaN, not 0.
    EXPECT_TRUE(std::isnan(a.numberAttribute("empty")));

    // Hexadecimal is accepted: 0x41 is 4 * 16 + 1 = 65.
    EXPECT_EQ(a.intAttribute("id"), 65);
    EXPECT_EQ(a.intAttribute("x"), 12);
    EXPECT_EQ(a.intAttribute("big"), 1);  // wraps to 32 bits
    // Where numberAttribute gives NaN, intAttribute gives 0, so a bad value and a missing one look
    // the same as a real 0.
    EXPECT_EQ(a.intAttribute("bad"), 0);
    EXPECT_EQ(a.intAttribute("missing"), 0);
}

TEST(XmlDocumentTest, MissingElementsYieldNothingDownTheChain) {
    Ref<XmlDocument> doc = XmlDocument::parse("<font><info face='mini'/></font>", "font.xml");
    XmlElement chars = doc->root().child("chars");
    // A missing child is an element that tests false. Every lookup on it gives an empty result in
    // turn, so a chain of calls needs no check at each step.
    EXPECT_FALSE(chars);
    EXPECT_TRUE(chars.children("char").empty());
    EXPECT_FALSE(chars.child("char").child("x"));
    EXPECT_EQ(chars.attribute("count"), std::nullopt);
    EXPECT_TRUE(std::isnan(chars.numberAttribute("count")));
    EXPECT_EQ(chars.text(), "");
    EXPECT_EQ(chars.name(), "");
}

TEST(XmlDocumentTest, TextIsTheElementsOwnTrimmedText) {
    Ref<XmlDocument> doc =
        XmlDocument::parse("<a>\n  one <b>inner</b> two &amp; <![CDATA[<three>]]>\n</a>", "a.xml");
    // Each piece of text is trimmed by itself and the pieces are joined without a separator:
    // "one", "two &" and "<three>". The text inside b is not included.
    EXPECT_EQ(doc->root().text(), "onetwo &<three>");
    EXPECT_EQ(doc->root().child("b").text(), "inner");
}

// Entities other than the five predefined ones stay as written: a DTD can neither read a file nor
// multiply text.
TEST(XmlDocumentTest, NoDtdOrEntityProcessing) {
    Ref<XmlDocument> doc = XmlDocument::parse(R"(<!DOCTYPE a [
          <!ENTITY lol "lollollollollollollollollollol">
          <!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
          <!ENTITY secret SYSTEM "file:///etc/passwd">
        ]>
        <a v="&lol2;&secret;&lt;">&lol2;&secret;</a>)",
                                              "a.xml");
    // &lt; is one of the predefined entities and becomes <, while the two declared in the DTD stay
    // as written.
    EXPECT_EQ(doc->root().attributeText("v"), "&lol2;&secret;<");
    EXPECT_EQ(doc->root().text(), "&lol2;&secret;");
}

TEST(XmlDocumentTest, ByteOrderMarkAndDeclarationAreAccepted) {
    // An XML declaration must stand at the very start, so the three bytes of the mark have to be
    // skipped before it is read.
    Ref<XmlDocument> doc =
        XmlDocument::parse("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r n=\"Ёж\"/>", "r.xml");
    EXPECT_EQ(doc->root().attributeText("n"), "Ёж");
}

TEST(XmlDocumentTest, MalformedTextNamesTheFileTheOffsetAndTheProblem) {
    // The offset counts from zero: in <a></b> position 5 is the b of the closing tag.
    EXPECT_EQ(parseErrorOf("<a></b>"), "assets/x/atlas.xml: Start-end tags mismatch at offset 5");
    // Besides cut-off and mismatched tags, the list holds input without any element and input with
    // a second root, also behind a comment.
    const std::string_view broken[] = {
        "", "   ", "just text", "<a", "<a x='1>", "<a><b></a>", "<a/><b/>", "<a/><!-- c --><b/>", "<a x=1/>",
    };
    for (std::string_view text : broken) {
        std::string message = parseErrorOf(text);
        EXPECT_THAT(message, ::testing::StartsWith("assets/x/atlas.xml: ")) << text;
        // MatchesRegex must match the whole message, so nothing may follow the offset's digits.
        EXPECT_THAT(message, ::testing::MatchesRegex(".* at offset [0-9]+")) << text;
    }
}

// Elements keep their document: a caller may hold a region list after dropping the document.
TEST(XmlDocumentTest, ElementsOutliveTheirDocumentReference) {
    // Declared outside the block so that both reads happen after doc, the only named reference to
    // the document, has been released.
    XmlElement sub;
    {
        Ref<XmlDocument> doc = XmlDocument::parse("<r><SubTexture name='a'/></r>", "r.xml");
        sub = doc->root().child("SubTexture");
    }
    EXPECT_EQ(sub.attributeText("name"), "a");
    EXPECT_EQ(sub.name(), "SubTexture");
}
