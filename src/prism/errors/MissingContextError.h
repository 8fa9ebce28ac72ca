#pragma once
#include "host/core/Error.h"

namespace prism::errors {

// Raised by an operation that needs the GPU context while there is none.
HOST_DECLARE_ERROR(MissingContextError, host::Error);

}  // namespace prism::errors
