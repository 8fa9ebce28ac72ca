#pragma once
// One element of an XmlDocument, read the way the data formats are queried: attributes by name (an
// absent attribute is told apart from an empty one), direct children by name, text.
//
// A small handle that keeps its document alive; string views it returns stay valid as long as any
// element of the same document is held. A default-constructed element is "no element": it has no name,
// attributes or children, so a chain of lookups on a missing element quietly yields nothing.
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/core/Ref.h"

namespace pugi {
struct xml_node_struct;
}

namespace host {

class XmlElement {
public:
    class Children;

    XmlElement() = default;
    explicit operator bool() const { return mNode != nullptr; }

    std::string_view name() const;

    std::optional<std::string_view> attribute(std::string_view name) const;
    // The attribute's text, "" when it is absent.
    std::string_view attributeText(std::string_view name) const { return attribute(name).value_or(""); }
    // parseFloat of the attribute: NaN when absent or when it does not start with a number.
    double numberAttribute(std::string_view name) const;
    // parseInt of the attribute as a 32-bit integer: 0 when absent or when it holds no digits.
    std::int32_t intAttribute(std::string_view name) const;

    // The first direct child element of that name, or no element.
    XmlElement child(std::string_view name) const;
    // The direct child elements of that name, in document order; deeper descendants are not included.
    // An empty name walks every child element.
    Children children(std::string_view name) const;

    // The element's own text: its direct text and CDATA children joined, white space around each
    // trimmed (text of child elements is not included).
    std::string text() const;

private:
    friend class XmlDocument;
    XmlElement(Ref<RefCounted> document, pugi::xml_node_struct* node)
        : mDocument(std::move(document)), mNode(node) {}
    // The next sibling element after `node` named `name` (any element when `name` is empty).
    static pugi::xml_node_struct* nextNamed(pugi::xml_node_struct* node, std::string_view name);
    static pugi::xml_node_struct* firstNamed(pugi::xml_node_struct* parent, std::string_view name);

    Ref<RefCounted> mDocument;  // held only to keep the nodes alive
    pugi::xml_node_struct* mNode = nullptr;
};

// An input range over same-named sibling elements; walking it allocates nothing.
class XmlElement::Children {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = XmlElement;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = XmlElement;

        iterator() = default;
        XmlElement operator*() const { return XmlElement(mOwner->mDocument, mNode); }
        iterator& operator++() {
            mNode = XmlElement::nextNamed(mNode, mOwner->mName);
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.mNode == b.mNode; }

    private:
        friend class Children;
        iterator(const Children* owner, pugi::xml_node_struct* node) : mOwner(owner), mNode(node) {}
        const Children* mOwner = nullptr;
        pugi::xml_node_struct* mNode = nullptr;
    };

    iterator begin() const { return iterator(this, mFirst); }
    iterator end() const { return iterator(this, nullptr); }
    bool empty() const { return mFirst == nullptr; }

private:
    friend class XmlElement;
    Children(Ref<RefCounted> document, pugi::xml_node_struct* first, std::string_view name)
        : mDocument(std::move(document)), mFirst(first), mName(name) {}

    Ref<RefCounted> mDocument;
    pugi::xml_node_struct* mFirst;
    std::string mName;  // owned: a range-for over children(std::string(...)) outlives the argument
};

}  // namespace host
