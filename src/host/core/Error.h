#pragma once
// The one error hierarchy of the engine. `what()` is exactly the message the system specifies,
// so callers and tests compare texts directly.
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace host {

class Error : public std::runtime_error {
public:
    explicit Error(std::string message = "", int id = 0)
        : std::runtime_error(std::move(message)), mErrorId(id) {}
    const char* message() const noexcept { return what(); }
    int errorId() const noexcept { return mErrorId; }

private:
    int mErrorId;
};

// Declares an error kind that adds nothing but its class (callers tell kinds apart by type).
#define HOST_DECLARE_ERROR(Name, Base)                                          \
    class Name : public Base {                                                  \
    public:                                                                     \
        explicit Name(std::string message = "", int id = 0)                    \
            : Base(std::move(message), id) {}                                   \
    }

HOST_DECLARE_ERROR(ArgumentError, Error);
HOST_DECLARE_ERROR(RangeError, Error);
HOST_DECLARE_ERROR(IllegalOperationError, Error);
HOST_DECLARE_ERROR(TypeError, Error);
// A failure of the platform stand-in itself (device, files, decoders); the id tells which.
HOST_DECLARE_ERROR(PlatformError, Error);

// The message of any exception, for the one line that reports it: what() of a standard exception, else
// "unknown exception"; line breaks become spaces.
inline std::string messageOf(const std::exception_ptr& error) {
    std::string message = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    std::replace(message.begin(), message.end(), '\n', ' ');
    return message;
}

}  // namespace host
