#pragma once
// Tests reach framework-internal members (pools, target setters, bubbling steps) through this one
// helper, so such uses stay easy to find.
#include "prism/events/Internal.h"

namespace test_support {

inline prism::internal::Key internalKey() noexcept {
    return prism::internal::key();
}

}  // namespace test_support
