#pragma once
// The texture library as the views use it, where a damaged file must not stop a screen: what cannot be
// read is reported once in the run (Assets_iPad::reportDamage), and the view goes on with what it has. The
// library's own errors stay as they are for its other callers.
#include <string>
#include <string_view>

#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "prism/textures/TextureAtlas.h"

namespace game::gameControl {

struct AtlasLoading {
    AtlasLoading() = delete;

    // Points the library at the description `path`; false, traced, when it cannot be read. The library
    // then keeps the previous description, so the view must not ask it for its own names: the cause is
    // reported already.
    static bool describe(std::string_view path);
    // Asks for the atlas `name` and calls `then` once the request is over, whether the atlas loaded or
    // not (a picture that does not decode is traced by the library). A request that cannot start (a file
    // missing, an atlas description that does not parse) is traced and `then` runs before returning.
    static void prepare(const std::string& name, host::Callback then);
    // The atlas under `name`, null when it did not load.
    static host::Ref<prism::textures::TextureAtlas> take(std::string_view name);
};

}  // namespace game::gameControl
