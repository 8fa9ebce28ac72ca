#pragma once
// A texture-description file: the images of one screen and, per display density, the folder they live in.
//
//   <textures>
//     <directory scale="1" path="assets/game1/spriteShits/sd"/>
//     <directory scale="2" path="assets/game1/spriteShits/hd"/>
//     <image name="page1" src="page1.png" type="atlas" xml="page1.xml"/>
//     <image name="logo" src="logo.png"/>
//   </textures>
//
// Only direct children of the root count, in any order. The folder is the one `directory` whose `scale`
// text equals the content scale factor as numbers are written ("2", never "2.0"; "1.5"); when none or
// several match, the first `directory` is taken. Only `type="atlas"` (exact case) marks an atlas.
#include <map>
#include <string>
#include <string_view>


namespace prism::extensions::tavro {

class TextureDescription {
public:
    struct Image {
        std::string path;       // folder + "/" + src, relative to the application folder
        std::string atlasPath;  // folder + "/" + xml for an atlas; empty for a single texture
        bool isAtlas() const { return !atlasPath.empty(); }
    };

    // Parses UTF-8 text. Malformed XML raises host::PlatformError from the reader; a description without
    // a `directory` or with an image name listed twice raises host::Error "<sourceName>: <problem>".
    static TextureDescription parse(std::string_view text, std::string_view sourceName, double contentScaleFactor);

    // The chosen folder of the image files.
    const std::string& folder() const { return mFolder; }
    // The image of that name, or null.
    const Image* image(std::string_view name) const;

private:
    std::string mFolder;
    std::map<std::string, Image, std::less<>> mImages;
};

}  // namespace prism::extensions::tavro
