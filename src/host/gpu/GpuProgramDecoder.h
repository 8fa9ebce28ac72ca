#pragma once
// Decodes and validates the bytes of one program stage. Program bytes are outside input (they come from
// shader source text that data files may carry), so nothing reaches a shader compiler unless every
// byte has been checked here: a failure raises PlatformError naming the stage, the token and the rule.
#include <cstdint>
#include <span>
#include <string>

#include "host/gpu/GpuDecodedProgram.h"

namespace host {

class GpuProgramDecoder {
public:
    GpuProgramDecoder() = delete;

    static GpuDecodedProgram decode(std::span<const std::uint8_t> bytes, GpuProgramType stage);

    // The register prefix as source text writes it ("vc", "ft", "op", ...).
    static std::string_view registerName(host::bytecode::RegisterType type, GpuProgramType stage);
    // Raises the PlatformError every program rejection uses.
    [[noreturn]] static void reject(GpuProgramType stage, const std::string& rule);
};

}  // namespace host
