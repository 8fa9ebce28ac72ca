#pragma once
// Runs the reference GLSL compiler on translated sources; an empty result means both stages passed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "host/gpu/GpuTranslatedProgram.h"

namespace gpu_test {

inline std::string glslangErrors(const std::string& source, const char* suffix) {
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() / ("nimble-gpu-glsl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / ("shader" + std::to_string(counter++) + suffix);
    std::ofstream(file) << source;
    const std::string command = "glslangValidator " + file.string() + " 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        if (::pclose(pipe) == 0) output.clear();
    } else {
        output = "could not run glslangValidator";
    }
    std::filesystem::remove(file);
    return output.empty() ? "" : output + "\n--- source ---\n" + source;
}

inline std::string glslangErrors(const host::GpuTranslatedProgram& program) {
    return glslangErrors(program.vertexSource, ".vert") + glslangErrors(program.fragmentSource, ".frag");
}

}  // namespace gpu_test
