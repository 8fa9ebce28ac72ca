#pragma once
// The assembler's whole vocabulary: every mnemonic, register prefix and sampler option word it accepts,
// with the numbers it writes for each. Constant data shared by every assembler; the numbers themselves
// come from the byte format (Bytecode.h) so the device decodes exactly what is written here.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/gpu/ProgramBytecode.h"

namespace shader::utils {

// Opcode flags. OP_SCALAR and OP_SPECIAL_MATRIX only describe the opcode; the assembler tests the rest.
inline constexpr std::uint32_t OP_SCALAR = 1;
inline constexpr std::uint32_t OP_INC_NEST = 2;
inline constexpr std::uint32_t OP_DEC_NEST = 4;
inline constexpr std::uint32_t OP_SPECIAL_TEX = 8;  // the third operand is a sampler
inline constexpr std::uint32_t OP_SPECIAL_MATRIX = 16;
inline constexpr std::uint32_t OP_FRAG_ONLY = 32;
inline constexpr std::uint32_t OP_NO_DEST = 128;  // the first operand is a source

// Register flags. REG_READ and REG_WRITE only describe the kind; the device enforces them.
inline constexpr std::uint32_t REG_WRITE = 1;
inline constexpr std::uint32_t REG_READ = 2;
inline constexpr std::uint32_t REG_FRAG = 32;
inline constexpr std::uint32_t REG_VERT = 64;

struct OpCode {
    std::string_view name;
    std::uint32_t numRegister;  // exact operand count
    host::bytecode::Opcode emitCode;
    std::uint32_t flags;

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
    std::string toString() const;
};

struct Register {
    std::string_view name;  // source prefix
    std::string_view longName;
    host::bytecode::RegisterType emitCode;
    std::uint32_t range;  // highest register number accepted
    std::uint32_t flags;

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
    std::string toString() const;
};

struct Sampler {
    std::string_view name;  // option word
    std::uint32_t flag;     // shift of the 4-bit field of the sampler word
    std::uint32_t mask;     // value placed in that field

    std::string toString() const;
};

struct AssemblerTables {
    AssemblerTables() = delete;

    // Exact lookups: keys are lower case and compared case-sensitively. Null when the word is unknown.
    static const OpCode* findOpCode(std::string_view name);
    static const Register* findRegister(std::string_view name);
    static const Sampler* findSampler(std::string_view name);
};

}  // namespace shader::utils
