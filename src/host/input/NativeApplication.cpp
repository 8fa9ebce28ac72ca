/*
 * Hands out one object, built on first use, or null; the flag hides it without destroying it.
 */
#include "host/input/NativeApplication.h"

namespace host {

namespace {
bool gAvailable = true;
}

NativeApplication* NativeApplication::nativeApplication() {
    static NativeApplication application;
    return gAvailable ? &application : nullptr;
}

void NativeApplication::setAvailable(bool value) { gAvailable = value; }

}  // namespace host
