#pragma once
#include "host/core/Error.h"

namespace prism::errors {

// Raised by the constructor of an abstract class when asked to build an object of exactly that class.
// Classes with static members only need no runtime check: they delete their constructor instead.
HOST_DECLARE_ERROR(AbstractClassError, host::Error);

}  // namespace prism::errors
