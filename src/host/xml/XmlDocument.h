#pragma once
// A parsed XML document: the reader behind texture descriptions, texture atlases and bitmap fonts.
//
// Documents come from data files, so parsing does only what those need: elements, attributes, text and
// the five predefined entities. A DTD is skipped unread and no other entity is ever expanded, so a
// document cannot pull in files or blow up in memory.
#include <memory>
#include <string>
#include <string_view>

#include "host/core/Ref.h"
#include "host/xml/XmlElement.h"

namespace pugi {
class xml_document;
}

namespace host {

class XmlDocument : public RefCounted {
public:
    // Parses UTF-8 text. `sourceName` (usually the file's path) names the document in errors: malformed
    // text raises PlatformError `<sourceName>: <problem> at offset <byte offset>`.
    [[nodiscard]] static Ref<XmlDocument> parse(std::string_view text, std::string_view sourceName);

    // The one root element. Its elements keep the document alive.
    XmlElement root();
    // The name it was parsed under, for readers that report problems of its content.
    const std::string& sourceName() const noexcept { return mSourceName; }

private:
    XmlDocument();
    ~XmlDocument() override;

    std::unique_ptr<pugi::xml_document> mDocument;
    std::string mSourceName;
};

}  // namespace host
