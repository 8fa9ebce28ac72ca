#pragma once
// The one check that a call fails with an error of a kind and exactly the message written out in the test.
#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "host/core/Error.h"

namespace test_support {

template <class ErrorType = host::Error>
void expectError(const std::function<void()>& action, std::string_view message) {
    try {
        action();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const ErrorType& error) {
        EXPECT_EQ(std::string_view(error.what()), message);
    }
}

}  // namespace test_support
