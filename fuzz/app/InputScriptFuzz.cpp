// Input scripts are files a user hands to a run: any bytes must parse into commands or end in one clean
// ArgumentError naming a line, with a short message, and the run length of what parsed must not overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/app/InputScript.h"
#include "host/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto commands = host::InputScript::parse(text, "fuzz.txt");
        if (host::InputScript::length(commands) < 0) std::abort();
    } catch (const host::ArgumentError& error) {
        // A message quotes at most an excerpt, however long the offending word.
        if (std::string_view(error.what()).size() > 200) std::abort();
    }
    return 0;
}
