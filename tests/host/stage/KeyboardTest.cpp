/*
 * Table test of Keyboard::charCode, which turns a key code and the shift state into a character
 * code, or 0 for keys that type nothing.
 */
#include <gtest/gtest.h>

#include "host/stage/Keyboard.h"

namespace {

using host::Keyboard;

TEST(KeyboardTest, CharacterCodesFollowKeyAndShift) {
    struct Case {
        std::uint32_t keyCode;
        bool shift;
        std::uint32_t charCode;
    };
    // Shift changes a letter's case but leaves the space as it is.
    const Case cases[] = {
        {Keyboard::A, false, 'a'},     {Keyboard::A, true, 'A'},           {Keyboard::Z, false, 'z'},
        {Keyboard::NUMBER_0 + 7, false, '7'}, {Keyboard::NUMPAD_0 + 3, false, '3'}, {Keyboard::SPACE, true, ' '},
        {Keyboard::ENTER, false, 13},  {Keyboard::SHIFT, true, 0},         {Keyboard::COMMAND, false, 0},
        {Keyboard::LEFT, false, 0},    {Keyboard::ESCAPE, false, 27},      {Keyboard::DELETE, false, 127},
    };
    for (const Case& c : cases) EXPECT_EQ(Keyboard::charCode(c.keyCode, c.shift), c.charCode) << c.keyCode;
}

}  // namespace
