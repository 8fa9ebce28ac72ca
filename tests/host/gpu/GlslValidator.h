#pragma once
// Runs the reference GLSL compiler on translated sources; an empty result means both stages passed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

#include "host/gpu/GpuTranslatedProgram.h"

namespace gpu_test {

// Sources are written as files whose suffix names the stage (.vert, .frag) and checked in one run.
inline std::string glslangErrors(const std::vector<std::pair<std::string, const char*>>& sources) {
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() / ("nimble-gpu-glsl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string command = "glslangValidator";
    std::vector<std::filesystem::path> files;
    for (const auto& [source, suffix] : sources) {
        files.push_back(dir / ("shader" + std::to_string(counter++) + suffix));
        std::ofstream(files.back()) << source;
        command += " " + files.back().string();
    }
    std::string output;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        if (::pclose(pipe) == 0) output.clear();
    } else {
        output = "could not run glslangValidator";
    }
    for (const auto& file : files) std::filesystem::remove(file);
    return output;
}

inline std::string glslangErrors(const host::GpuTranslatedProgram& program) {
    const std::string errors = glslangErrors({{program.vertexSource, ".vert"}, {program.fragmentSource, ".frag"}});
    return errors.empty() ? "" : errors + "\n--- vertex ---\n" + program.vertexSource + "--- fragment ---\n" +
                                     program.fragmentSource;
}

}  // namespace gpu_test
