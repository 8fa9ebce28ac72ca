#pragma once
// The native application object: "activate" and "deactivate" when the application gains or loses the
// foreground. The drivers dispatch them here and on the native stage alike.
//
// Some platforms have no such object, and code looks it up expecting that it may be missing:
// nativeApplication() is then null. Tests switch it off with setAvailable(false) to walk that path.
#include <string_view>

#include "host/core/EventSource.h"

namespace host {

class NativeApplication final : public EventSource {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    // The name code uses to find the class.
    static constexpr std::string_view CLASS_NAME = "native.desktop::NativeApplication";

    // The process-wide object, or null where the platform has none.
    static NativeApplication* nativeApplication();
    static void setAvailable(bool value);

private:
    NativeApplication() = default;
};

}  // namespace host
