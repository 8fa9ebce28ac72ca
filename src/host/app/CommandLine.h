#pragma once
// The executable's small command line.
#include <span>
#include <string_view>

#include "host/app/AppOptions.h"

namespace host {

struct CommandLine {
    CommandLine() = delete;

    // The arguments after the program name. ArgumentError with a one-line reason for anything else.
    static AppOptions parse(std::span<const std::string_view> arguments);
    static std::string_view help();
};

}  // namespace host
