#pragma once
// One program stage after decoding and validation: every field is known to be in range, so the GLSL
// writer can emit it without further checks.
#include <array>
#include <cstdint>
#include <vector>

#include "host/gpu/GpuEnums.h"
#include "host/gpu/ProgramBytecode.h"

namespace host {

struct GpuDestinationOperand {
    host::bytecode::RegisterType type;
    std::uint16_t number;
    std::uint8_t mask;  // bit 0 x .. bit 3 w, never 0
};

struct GpuSourceOperand {
    host::bytecode::RegisterType type;
    std::uint16_t number;  // the register; for a relative operand, the index register
    std::array<std::uint8_t, 4> swizzle;
    bool relative = false;
    host::bytecode::RegisterType indexType{};
    std::uint8_t indexComponent = 0;
    std::uint8_t indexOffset = 0;
};

struct GpuSamplerOperand {
    std::uint16_t number;
    std::int8_t biasTimesEight;
    std::uint32_t word;  // the validated sampler word
};

struct GpuInstruction {
    host::bytecode::Opcode opcode;
    bool hasDestination;
    GpuDestinationOperand destination{};
    int sourceCount;
    std::array<GpuSourceOperand, 2> sources{};
    bool hasSampler = false;
    GpuSamplerOperand sampler{};
};

struct GpuDecodedProgram {
    GpuProgramType stage;
    std::vector<GpuInstruction> instructions;
    // Registers the program touches, as bit sets over register numbers.
    std::uint8_t attributesRead = 0;
    std::uint8_t varyingsRead = 0;
    std::uint8_t varyingsWritten = 0;
    std::uint8_t temporariesUsed = 0;
    int constantsRead = 0;  // registers [0, constantsRead) are uploaded before a draw
};

}  // namespace host
