/*
 * Checks input settings held behind static calls: an unknown name throws and leaves the earlier
 * value in place, and the application object can be hidden and shown again. The state is shared by
 * the whole process, so each test sets it back at its end.
 */
#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/input/Mouse.h"
#include "host/input/Multitouch.h"
#include "host/input/NativeApplication.h"

namespace {

TEST(InputSettingsTest, CursorAndInputModeRefuseUnknownNames) {
    host::Mouse::setCursor(host::Mouse::BUTTON);
    EXPECT_EQ(host::Mouse::cursor(), "button");
    EXPECT_THROW(host::Mouse::setCursor("pointer"), host::ArgumentError);
    EXPECT_EQ(host::Mouse::cursor(), "button");
    host::Mouse::setCursor(host::Mouse::AUTO);

    host::Multitouch::setInputMode(host::Multitouch::TOUCH_POINT);
    EXPECT_EQ(host::Multitouch::inputMode(), "touchPoint");
    EXPECT_THROW(host::Multitouch::setInputMode("touch"), host::ArgumentError);
    host::Multitouch::setInputMode(host::Multitouch::GESTURE);
}

TEST(InputSettingsTest, NativeApplicationMayBeAbsent) {
    host::NativeApplication* application = host::NativeApplication::nativeApplication();
    ASSERT_NE(application, nullptr);
    host::NativeApplication::setAvailable(false);
    EXPECT_EQ(host::NativeApplication::nativeApplication(), nullptr);
    host::NativeApplication::setAvailable(true);
    // The pointer must be the same as before it was hidden.
    EXPECT_EQ(host::NativeApplication::nativeApplication(), application);
}

}  // namespace
