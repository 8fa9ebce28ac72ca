#pragma once
// One request of the texture library: reads the picture (and atlas description) of every requested name
// the library does not hold, has them decoded off the main thread, turns each decoded picture into a
// texture or an atlas on the main thread, and sends "complete" once every name is accounted for.
//
// Every file of the request is read, and every atlas description parsed, before the first decode
// starts, so a missing file fails the request with nothing under way. A name requested twice is loaded
// once and counts twice. A picture that cannot be decoded is reported (textures::DamageReport) and counted
// without a result, so a screen waiting for the request is never left hanging. A texture that cannot be
// created fails the request: what it holds is disposed, later pictures are dropped, and it never
// completes; the error goes on to the caller, but for a lost device context, which the framework reports.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/EventSource.h"
#include "host/core/Ref.h"

namespace prism::extensions::tavro {

class LoaderTexture;

class AssetsLoader : public host::RefCounted, public host::EventSource {
public:
    using Textures = std::map<std::string, host::Ref<host::RefCounted>, std::less<>>;
    static constexpr std::string_view COMPLETE = "complete";

    AssetsLoader(std::vector<std::string> textureName, host::Callback callBack);

    // Starts the request; it completes before returning when nothing needs loading. Raises, with nothing
    // started, host::Error "<name>: not found" for a name the library's description lacks, and the file
    // layer's error for a file that cannot be read or an atlas description that does not parse.
    void startLoadTexture();

    // For the "complete" listener: the results by name and the requester's function, handed over once.
    Textures takeTextures() { return std::exchange(mTextures, {}); }
    host::Callback takeCallBack() { return std::exchange(mCallBack, nullptr); }

private:
    void onloadimageComplete(LoaderTexture& loaderTexture);
    void store(LoaderTexture& loaderTexture);
    void count(std::size_t names);
    void loadFinish();
    void fail();

    host::Callback mCallBack;
    std::vector<std::string> mTextureName;
    std::size_t mLoadCount = 0;
    Textures mTextures;
    bool mFailed = false;
};

}  // namespace prism::extensions::tavro
