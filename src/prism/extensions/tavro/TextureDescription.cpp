/*
 * Turns the XML text of a texture description into a map from image name to file paths. Parsing
 * settles on one folder first, because that folder then prefixes the paths of each image. Lookups
 * afterwards read the finished map.
 */
#include "prism/extensions/tavro/TextureDescription.h"

#include <optional>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/xml/XmlDocument.h"
#include "prism/extensions/tavro/Messages.h"

namespace prism::extensions::tavro {
namespace {

host::Error descriptionError(std::string_view sourceName, std::string_view problem, std::string_view detail = {}) {
    return host::Error(std::string(sourceName).append(": ").append(problem).append(detail));
}

// The attribute is compared as text with the number as the platform writes it, so "2.0" never matches 2.
std::string chooseFolder(const host::XmlElement& root, double contentScaleFactor, std::string_view sourceName) {
    const std::string scale = host::formatNumber(contentScaleFactor);
    std::optional<host::XmlElement> first;
    std::optional<host::XmlElement> match;
    // The count tells one match from several. With scales "1", "2", "2" and a factor of 2 it
    // reaches 2, so the folder of the "1" entry is used.
    int matches = 0;
    for (host::XmlElement directory : root.children("directory")) {
        if (!first) first = directory;
        if (directory.attribute("scale") == scale) {
            match = directory;
            ++matches;
        }
    }
    if (!first) throw descriptionError(sourceName, messages::NO_DIRECTORY);
    return std::string((matches == 1 ? *match : *first).attributeText("path"));
}

}  // namespace

TextureDescription TextureDescription::parse(std::string_view text, std::string_view sourceName,
                                             double contentScaleFactor) {
    host::Ref<host::XmlDocument> document = host::XmlDocument::parse(text, sourceName);
    host::XmlElement root = document->root();

    TextureDescription description;
    description.mFolder = chooseFolder(root, contentScaleFactor, sourceName);
    const std::string prefix = description.mFolder + "/";
    for (host::XmlElement element : root.children("image")) {
        Image image{prefix + std::string(element.attributeText("src")), {}};
        // The prefix holds at least the slash, so an atlas entry counts as an atlas even when its
        // xml text is empty.
        if (element.attribute("type") == "atlas") image.atlasPath = prefix + std::string(element.attributeText("xml"));
        // Two entries of one name would leave a request unable to tell which file is meant.
        auto [it, inserted] = description.mImages.emplace(element.attributeText("name"), std::move(image));
        // A refused emplace leaves the iterator at the entry already stored, whose key is the
        // repeated name.
        if (!inserted) throw descriptionError(sourceName, messages::IMAGE_LISTED_TWICE, it->first);
    }
    return description;
}

// The result points into the map, so it must not be used once the description is destroyed.
const TextureDescription::Image* TextureDescription::image(std::string_view name) const {
    auto it = mImages.find(name);
    return it == mImages.end() ? nullptr : &it->second;
}

}  // namespace prism::extensions::tavro
