/*
 * Answers queries about one element by walking pugixml's own node links on each call. Lookups of
 * child elements by name go through firstNamed and nextNamed; child() takes the first match and a
 * Children range steps on from it. Handles and ranges pass the document reference along with the
 * raw node pointer, because the nodes live inside that document.
 */
#include "host/xml/XmlElement.h"

#include <pugixml.hpp>

#include "host/core/Numbers.h"
#include "host/xml/ParseNumber.h"

namespace host {

namespace {

// A null pointer gives pugixml's empty node, whose name and links are empty too, so the queries
// below need no null check.
pugi::xml_node nodeOf(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::size_t begin = text.find_first_not_of(kSpace);
    // Without this return, substr would get npos as its start and throw std::out_of_range.
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(kSpace) + 1 - begin);
}

}  // namespace

pugi::xml_node_struct* XmlElement::nextNamed(pugi::xml_node_struct* node, std::string_view name) {
    pugi::xml_node next = nodeOf(node).next_sibling();
    while (next && !isNamed(next, name)) next = next.next_sibling();
    return next.internal_object();
}

pugi::xml_node_struct* XmlElement::firstNamed(pugi::xml_node_struct* parent, std::string_view name) {
    pugi::xml_node first = nodeOf(parent).first_child();
    // The first child is tested here because nextNamed starts after the node it is given.
    if (!first || isNamed(first, name)) return first.internal_object();
    return nextNamed(first.internal_object(), name);
}

std::string_view XmlElement::name() const { return nodeOf(mNode).name(); }

std::optional<std::string_view> XmlElement::attribute(std::string_view name) const {
    // If a name occurs twice, the first attribute wins.
    for (pugi::xml_attribute a = nodeOf(mNode).first_attribute(); a; a = a.next_attribute())
        if (name == a.name()) return std::string_view(a.value());
    return std::nullopt;
}

double XmlElement::numberAttribute(std::string_view name) const { return parseFloat(attributeText(name)); }

std::int32_t XmlElement::intAttribute(std::string_view name) const { return toInt32(parseInt(attributeText(name))); }

XmlElement XmlElement::child(std::string_view name) const {
    pugi::xml_node_struct* found = firstNamed(mNode, name);
    return found ? XmlElement(mDocument, found) : XmlElement();
}

XmlElement::Children XmlElement::children(std::string_view name) const {
    return Children(mDocument, firstNamed(mNode, name), name);
}

std::string XmlElement::text() const {
    std::string text;
    // Pieces are joined without a separator: "a <b/> c" gives "ac".
    for (pugi::xml_node node = nodeOf(mNode).first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += trimmed(node.value());
    return text;
}

}  // namespace host
