#include "host/xml/XmlDocument.h"

#include <pugixml.hpp>

#include <string>

#include "host/core/Error.h"

namespace host {

namespace {

// Elements, attributes, text, CDATA and the predefined entities; line ends normalised and attribute
// white space folded as XML requires. Deliberately absent: parse_doctype (a DTD is skipped, never
// read), parse_pi, parse_comments, parse_fragment.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute;

PlatformError parseError(std::string_view sourceName, std::string_view problem, std::ptrdiff_t offset) {
    std::string message(sourceName);
    message.append(": ").append(problem).append(" at offset ").append(std::to_string(offset));
    return PlatformError(std::move(message));
}

}  // namespace

XmlDocument::XmlDocument() : mDocument(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;

Ref<XmlDocument> XmlDocument::parse(std::string_view text, std::string_view sourceName) {
    Ref<XmlDocument> document = Ref<XmlDocument>::adopt(new XmlDocument());
    pugi::xml_parse_result result =
        document->mDocument->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) throw parseError(sourceName, result.description(), result.offset);

    // pugixml keeps further elements found beside the root (text there it drops); in a data file a second
    // element means two documents ran together, so it is refused here.
    pugi::xml_node root = document->mDocument->document_element();
    for (pugi::xml_node node = document->mDocument->first_child(); node; node = node.next_sibling())
        if (node != root) throw parseError(sourceName, "More than one root element", node.offset_debug());
    document->mSourceName = std::string(sourceName);
    return document;
}

XmlElement XmlDocument::root() {
    return XmlElement(Ref<RefCounted>(this), mDocument->document_element().internal_object());
}

}  // namespace host
