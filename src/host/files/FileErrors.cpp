#include "host/files/FileErrors.h"

#include <cstdio>
#include <string>

namespace host::file_errors {

PlatformError error(std::string_view path, std::string_view reason) {
    std::string message;
    // Paths come from data files: control bytes (a NUL above all) must not cut or garble the log line.
    for (char c : path) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            message += escaped;
        } else {
            message += c;
        }
    }
    message.append(": ").append(reason);
    return PlatformError(std::move(message));
}

}  // namespace host::file_errors
