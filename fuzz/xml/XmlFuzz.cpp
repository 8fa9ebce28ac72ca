// Feeds arbitrary bytes to the XML reader and queries the result the way texture descriptions, atlases
// and bitmap fonts are read. Anything but a clean PlatformError (a crash, a sanitizer report, a hang)
// is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/core/Error.h"
#include "host/xml/XmlDocument.h"

namespace {

// Keeps the optimiser from dropping reads whose results are otherwise unused.
volatile double gSink;

void readNumbers(const host::XmlElement& e, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) gSink = gSink + e.numberAttribute(name) + e.intAttribute(name);
}

void query(host::XmlElement root) {
    for (host::XmlElement d : root.children("directory")) gSink = gSink + d.attributeText("scale").size() + d.attributeText("path").size();
    for (host::XmlElement i : root.children("image"))
        gSink = gSink + i.attributeText("name").size() + i.attributeText("src").size() + (i.attributeText("type") == "atlas");
    for (host::XmlElement s : root.children("SubTexture")) {
        gSink = gSink + s.attributeText("name").size();
        readNumbers(s, {"x", "y", "width", "height", "frameX", "frameY", "frameWidth", "frameHeight"});
    }
    host::XmlElement info = root.child("info");
    gSink = gSink + info.attributeText("face").size() + (info.attributeText("smooth") == "0");
    readNumbers(info, {"size"});
    readNumbers(root.child("common"), {"lineHeight", "base"});
    for (host::XmlElement c : root.child("chars").children("char"))
        readNumbers(c, {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"});
    for (host::XmlElement k : root.child("kernings").children("kerning")) readNumbers(k, {"first", "second", "amount"});
    for (host::XmlElement any : root.children("")) gSink = gSink + any.text().size() + any.name().size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        query(host::XmlDocument::parse(text, "fuzz.xml")->root());
    } catch (const host::PlatformError&) {
    }
    return 0;
}
