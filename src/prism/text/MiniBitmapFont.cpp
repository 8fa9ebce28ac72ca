/*
 * Unpacks the compiled-in glyph image into a new texture and parses its description once, the pair
 * a BitmapFont uses when given neither.
 */
#include "prism/text/MiniBitmapFont.h"

#include <cstdint>

#include "host/display/BitmapData.h"
#include "host/files/ByteArray.h"
#include "prism/text/MiniBitmapFontData.h"

namespace prism::text {

host::Ref<textures::Texture> MiniBitmapFont::texture() {
    using Data = MiniBitmapFontData;
    host::ByteArray bytes;
    for (std::uint32_t word : Data::kBitmapData) bytes.writeUnsignedInt(word);
    // The data is written in whole words; cutting to the byte length drops any padding in the last
    // one before decompression.
    bytes.setLength(Data::kBitmapByteLength);
    bytes.uncompress();
    // setPixels takes the straight ARGB words the image is stored in and premultiplies them.
    auto bitmap = host::make<host::BitmapData>(Data::kBitmapWidth, Data::kBitmapHeight, true, 0);
    bitmap->setPixels(bitmap->rect(), bytes.bytes());
    return textures::Texture::fromBitmapData(bitmap, false, false, 1);
}

host::XmlDocument& MiniBitmapFont::xml() {
    // The static reference keeps the document alive, so the address the font takes stays valid.
    static const host::Ref<host::XmlDocument> parsed =
        host::XmlDocument::parse(MiniBitmapFontData::kXml, "MiniBitmapFontData");
    return *parsed;
}

}  // namespace prism::text
