// The command line of the executable: the input is its arguments, separated by NUL bytes. Anything but
// options or one clean ArgumentError is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/app/CommandLine.h"
#include "host/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        arguments.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    try {
        host::CommandLine::parse(arguments);
    } catch (const host::ArgumentError&) {
    }
    return 0;
}
