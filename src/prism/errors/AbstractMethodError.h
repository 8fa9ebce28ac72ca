#pragma once
#include "host/core/Error.h"

namespace prism::errors {

// Raised by a method that a subclass was meant to override and did not.
HOST_DECLARE_ERROR(AbstractMethodError, host::Error);

}  // namespace prism::errors
