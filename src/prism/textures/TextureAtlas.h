#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "host/geom/Rectangle.h"
#include "host/xml/XmlDocument.h"
#include "host/xml/XmlElement.h"
#include "prism/textures/Texture.h"

namespace prism::textures {

// Named regions of one texture, so that many small pictures share one device texture and draw in
// one batch. Regions come from atlas XML or from code and are kept in points; every texture handed
// out is a new region of the atlas texture that does not own it. The atlas owns its texture.
//
// Atlas XML: every direct child element of the root named SubTexture is a region, with the attributes
// name (missing: ""), x, y, width, height and the optional frameX, frameY, frameWidth, frameHeight, in
// pixels. A region gets a frame only when frameWidth and frameHeight are both above 0. A later element
// of the same name replaces an earlier one.
class TextureAtlas : public host::RefCounted {
public:
    // A region whose x, y, width or height is missing or not a finite number, that does not lie inside
    // the texture, that has no frame and a zero width or height, or whose frame is not a finite box around
    // it at most MAX_TEXTURE_SIZE pixels a side, is left out; one line (DamageReport) names the document
    // and every region left out with its problem. The other regions are kept, and a request for a bad one
    // finds no such name.
    explicit TextureAtlas(host::Ref<Texture> texture, host::XmlDocument* atlasXml = nullptr);

    // Disposes the texture: regions handed out before stop drawing.
    void dispose();

    // A new region texture, or null for a name without a region.
    [[nodiscard]] host::Ref<Texture> getTexture(std::string_view name) const;
    // Appends the textures of every name starting with `prefix` (case-sensitive), in the order of
    // getNames; what `result` held stays in front.
    std::vector<host::Ref<Texture>>& getTextures(std::string_view prefix,
                                                 std::vector<host::Ref<Texture>>& result);
    std::vector<host::Ref<Texture>> getTextures(std::string_view prefix = "");
    // Appends every name starting with `prefix`, then sorts the whole of `result` ignoring case.
    std::vector<std::string>& getNames(std::string_view prefix, std::vector<std::string>& result) const;
    std::vector<std::string> getNames(std::string_view prefix = "") const;

    // Null for a name without a region (or, for the frame, a region without one).
    const host::geom::Rectangle* getRegion(std::string_view name) const;
    const host::geom::Rectangle* getFrame(std::string_view name) const;
    void addRegion(std::string name, const host::geom::Rectangle& region,
                   const std::optional<host::geom::Rectangle>& frame = std::nullopt);
    void removeRegion(std::string_view name);

    Texture& texture() const noexcept { return *mAtlasTexture; }
    // The document the regions were read from ("" for an atlas made in code), and the names of the
    // regions it held that were left out: a caller missing a name can tell a region reported already
    // from one the document never had.
    const std::string& source() const noexcept { return mSource; }
    const std::vector<std::string>& leftOut() const noexcept { return mLeftOut; }

protected:
    void parseAtlasXml(const host::XmlElement& root, std::string_view sourceName);

private:
    // Why a region read from a document (`pixels`, with its frame when it has one, both in pixels) cannot
    // be kept, "" when it can.
    std::string regionProblem(const host::geom::Rectangle& pixels,
                              const std::optional<host::geom::Rectangle>& frame) const;

    struct Region {
        host::geom::Rectangle region;
        std::optional<host::geom::Rectangle> frame;
    };

    host::Ref<Texture> mAtlasTexture;
    std::string mSource;
    std::vector<std::string> mLeftOut;
    std::map<std::string, Region, std::less<>> mTextureRegions;
    // Scratch of getTextures, empty between calls.
    std::vector<std::string> mNames;
};

}  // namespace prism::textures
