/*
 * Runs the same checks on three error types: each must default to an empty message and id 0, be
 * catchable as host::Error, and keep a given message and id.
 */
#include <gtest/gtest.h>

#include "prism/errors/AbstractClassError.h"
#include "prism/errors/AbstractMethodError.h"
#include "prism/errors/MissingContextError.h"

using namespace prism::errors;

template <class T>
class FrameworkError : public testing::Test {};
using ErrorKinds = testing::Types<AbstractClassError, AbstractMethodError, MissingContextError>;
TYPED_TEST_SUITE(FrameworkError, ErrorKinds);

TYPED_TEST(FrameworkError, DefaultsToEmptyMessageAndIdZeroAndIsCaughtAsHostError) {
    try {
        throw TypeParam();
    } catch (const host::Error& e) {
        EXPECT_STREQ(e.what(), "");
        EXPECT_EQ(e.errorId(), 0);
    }
    // The id 7 differs from the default, so an ignored argument would be noticed.
    const TypeParam custom("Method needs to be implemented in subclass", 7);
    EXPECT_STREQ(custom.what(), "Method needs to be implemented in subclass");
    EXPECT_EQ(custom.errorId(), 7);
}
