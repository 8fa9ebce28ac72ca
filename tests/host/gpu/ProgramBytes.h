/*
 * Builds program bytes field by field: helpers make the destination, source and sampler fields,
 * and ProgramBytes puts a header in front and appends one token per op() call. Nothing is
 * validated, so a test can set reserved bits or out-of-range registers and leave the judgement to
 * the translator. Numbers wider than a byte are written lowest byte first. The functions at the
 * end give ready-made pairs for tests that need a valid program.
 */
#pragma once
// Hand-built program bytes for device tests: exact control over every field, including the ones a
// correct assembler never writes.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "host/gpu/ProgramBytecode.h"

namespace gpu_test {

namespace bc = host::bytecode;
using bc::Opcode;
using bc::RegisterType;

// One operand as raw bytes: 4 for a destination, 8 for a source or a sampler. The length is not
// checked, and a wrong one would shift everything after it in the token.
struct Field {
    std::vector<std::uint8_t> bytes;
};

// Keeps the low 16 bits and drops the rest: 0x1234 is written as 0x34, 0x12.
inline void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// Layout: two bytes of register number, the write mask, the register type. Bit 0 of the mask is x
// and bit 3 is w; higher bits are passed through, so a test can set reserved ones.
inline Field dst(RegisterType type, unsigned number, std::uint8_t mask = bc::WRITE_ALL) {
    Field f;
    put16(f.bytes, number);
    f.bytes.push_back(mask);
    f.bytes.push_back(static_cast<std::uint8_t>(type));
    return f;
}
inline Field noDst() { return Field{{0, 0, 0, 0}}; }

// Layout: bytes 0 and 1 the number, 2 the offset, 3 the swizzle, 4 the type, 5 the index
// register's type, 6 and 7 the relative-addressing word. Direct addressing leaves bytes 2, 5, 6
// and 7 at zero.
inline Field src(RegisterType type, unsigned number, std::uint8_t swizzle = bc::SWIZZLE_IDENTITY) {
    Field f;
    put16(f.bytes, number);
    f.bytes.push_back(0);
    f.bytes.push_back(swizzle);
    f.bytes.push_back(static_cast<std::uint8_t>(type));
    f.bytes.push_back(0);
    put16(f.bytes, 0);
    return f;
}
// vc[<indexType><indexNumber>.<component> + offset]
inline Field rel(RegisterType indexType, unsigned indexNumber, unsigned component, unsigned offset,
                 std::uint8_t swizzle = bc::SWIZZLE_IDENTITY) {
    // Here the number names the index register, while byte 4 says the value read is a constant.
    // For vc[va2.y + 5], the number is 2, the offset 5 and the component 1. The offset keeps only
    // its low eight bits.
    Field f;
    put16(f.bytes, indexNumber);
    f.bytes.push_back(static_cast<std::uint8_t>(offset));
    f.bytes.push_back(swizzle);
    f.bytes.push_back(static_cast<std::uint8_t>(RegisterType::Constant));
    f.bytes.push_back(static_cast<std::uint8_t>(indexType));
    put16(f.bytes, bc::RELATIVE + component);
    return f;
}
// Fills the second source of opcodes that take one source; the translator requires that field to
// be zero.
inline Field none() { return Field{std::vector<std::uint8_t>(8, 0)}; }

// The arguments are shifted into place without masking, so each must fit its own field or it
// changes the next one.
inline std::uint32_t samplerWord(unsigned dim = 0, unsigned wrap = 0, unsigned mip = 0, unsigned filter = 0) {
    return bc::SAMPLER_WORD_TAG | dim << bc::SAMPLER_DIM_SHIFT | wrap << bc::SAMPLER_REPEAT_SHIFT |
           mip << bc::SAMPLER_MIPMAP_SHIFT | filter << bc::SAMPLER_FILTER_SHIFT;
}
// Takes the place of the second source and has the same 8 bytes. The signed bias is stored in
// two's complement, so -8 becomes 0xf8.
inline Field sampler(unsigned number, std::uint32_t word = samplerWord(), std::int8_t biasTimesEight = 0) {
    Field f;
    put16(f.bytes, number);
    f.bytes.push_back(static_cast<std::uint8_t>(biasTimesEight));
    f.bytes.push_back(0);
    put32(f.bytes, word);
    return f;
}

class ProgramBytes {
public:
    // Writes the 7-byte header: one tag byte, four of version, the program type tag and the type.
    // A builder with no op() call is therefore a header without instructions.
    explicit ProgramBytes(bc::ProgramType type) {
        bytes = {bc::FORMAT_TAG};
        put32(bytes, bc::FORMAT_VERSION);
        bytes.push_back(bc::PROGRAM_TYPE_TAG);
        bytes.push_back(static_cast<std::uint8_t>(type));
    }
    // Appends a token of 24 bytes: 4 for the opcode, 4 for the destination and 8 for each source.
    // Returns the builder itself, so calls can be chained.
    ProgramBytes& op(Opcode opcode, const Field& d, const Field& a, const Field& b = none()) {
        put32(bytes, static_cast<std::uint32_t>(opcode));
        for (const Field* f : {&d, &a, &b}) bytes.insert(bytes.end(), f->bytes.begin(), f->bytes.end());
        return *this;
    }
    // Lets a chained builder be passed or returned as a plain vector. The bytes are copied, which
    // matters because op() returns a reference to a builder that is often a temporary.
    operator std::vector<std::uint8_t>() const { return bytes; }

    std::vector<std::uint8_t> bytes;
};

inline ProgramBytes vertex() { return ProgramBytes(bc::ProgramType::Vertex); }
inline ProgramBytes fragment() { return ProgramBytes(bc::ProgramType::Fragment); }

constexpr auto VA = RegisterType::Attribute;
constexpr auto CONST = RegisterType::Constant;
constexpr auto TEMP = RegisterType::Temporary;
constexpr auto OUT = RegisterType::Output;
constexpr auto VARY = RegisterType::Varying;
constexpr auto FS = RegisterType::Sampler;

// The framework's coloured-quad pair: m44 op, va0, vc1 / mul v0, va1, vc0 and mov oc, v0.
inline std::vector<std::uint8_t> quadVertex() {
    // Writes only v0, so a fragment program paired with it may read no other varying.
    return vertex().op(Opcode::M44, dst(OUT, 0), src(VA, 0), src(CONST, 1)).op(Opcode::Mul, dst(VARY, 0), src(VA, 1), src(CONST, 0));
}
inline std::vector<std::uint8_t> colourFragment() { return fragment().op(Opcode::Mov, dst(OUT, 0), src(VARY, 0)); }
// m44 op, va0, vc0 / mov v0, va1 and tex oc, v0, fs0 <word>.
inline std::vector<std::uint8_t> texturedVertex() {
    return vertex().op(Opcode::M44, dst(OUT, 0), src(VA, 0), src(CONST, 0)).op(Opcode::Mov, dst(VARY, 0), src(VA, 1));
}
inline std::vector<std::uint8_t> textureFragment(std::uint32_t word = samplerWord()) {
    return fragment().op(Opcode::Tex, dst(OUT, 0), src(VARY, 0), sampler(0, word));
}

}  // namespace gpu_test
