/*
 * Turns the bytes of one program stage into a GpuDecodedProgram, or throws at the first broken
 * rule. decode() checks the header, the length and the instruction count, then makes a TokenReader
 * for each token in order. The reader looks the opcode up in kOpcodes, and that entry decides
 * which operand fields are read and which must be zero. All readers of one call add register use
 * to the same program object, so its masks and constantsRead are complete only after the last
 * token. Failures go through reject(), which puts the stage into the message.
 */
#include "host/gpu/GpuProgramDecoder.h"

#include <array>
#include <cstdio>
#include <optional>

#include "host/core/Error.h"

namespace host {

namespace bc = host::bytecode;

namespace {

using bc::Opcode;
using bc::RegisterType;

// What read() needs to know about one opcode. `sources` counts register operands only, so tex has
// 1 although its second source field holds a sampler.
struct OpcodeInfo {
    std::string_view name;
    int sources = 0;
    bool destination = true;
    int matrixRows = 0;      // m33/m34/m44: registers the second source spans
    bool xyzOnly = false;    // produces no w component
    bool controlFlow = false;
};

// Sne must stay the highest opcode in the table. Setting an entry past it would index outside the
// array, which fails to compile because the table is built at compile time.
constexpr std::size_t kOpcodeCount = static_cast<std::size_t>(Opcode::Sne) + 1;

constexpr std::array<OpcodeInfo, kOpcodeCount> makeOpcodeTable() {
    std::array<OpcodeInfo, kOpcodeCount> t{};
    auto set = [&](Opcode op, OpcodeInfo info) { t[static_cast<std::size_t>(op)] = info; };
    set(Opcode::Mov, {"mov", 1});
    set(Opcode::Add, {"add", 2});
    set(Opcode::Sub, {"sub", 2});
    set(Opcode::Mul, {"mul", 2});
    set(Opcode::Div, {"div", 2});
    set(Opcode::Rcp, {"rcp", 1});
    set(Opcode::Min, {"min", 2});
    set(Opcode::Max, {"max", 2});
    set(Opcode::Frc, {"frc", 1});
    set(Opcode::Sqt, {"sqt", 1});
    set(Opcode::Rsq, {"rsq", 1});
    set(Opcode::Pow, {"pow", 2});
    set(Opcode::Log, {"log", 1});
    set(Opcode::Exp, {"exp", 1});
    set(Opcode::Nrm, {"nrm", 1, true, 0, true});
    set(Opcode::Sin, {"sin", 1});
    set(Opcode::Cos, {"cos", 1});
    set(Opcode::Crs, {"crs", 2, true, 0, true});
    set(Opcode::Dp3, {"dp3", 2});
    set(Opcode::Dp4, {"dp4", 2});
    set(Opcode::Abs, {"abs", 1});
    set(Opcode::Neg, {"neg", 1});
    set(Opcode::Sat, {"sat", 1});
    set(Opcode::M33, {"m33", 2, true, 3, true});
    set(Opcode::M44, {"m44", 2, true, 4});
    set(Opcode::M34, {"m34", 2, true, 3, true});
    for (auto op : {Opcode::Ifz, Opcode::Inz, Opcode::Ife, Opcode::Ine, Opcode::Ifg, Opcode::Ifl, Opcode::Ieg,
                    Opcode::Iel, Opcode::Els, Opcode::Eif, Opcode::Rep, Opcode::Erp, Opcode::Brk})
        set(op, {"", 0, false, 0, false, true});
    set(Opcode::Kil, {"kil", 1, false});
    set(Opcode::Tex, {"tex", 1});
    set(Opcode::Sge, {"sge", 2});
    set(Opcode::Slt, {"slt", 2});
    set(Opcode::Sgn, {"sgn", 1});
    set(Opcode::Seq, {"seq", 2});
    set(Opcode::Sne, {"sne", 2});
    return t;
}

constexpr auto kOpcodes = makeOpcodeTable();

// Little-endian whatever the byte order of the host: the bytes 34 12 give 0x1234.
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
bool allZero(const std::uint8_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

// Decodes one token; `fail` carries the token's position into every message.
class TokenReader {
public:
    TokenReader(GpuDecodedProgram& program, std::size_t index, const std::uint8_t* token)
        : mProgram(program), mIndex(index), mToken(token) {}

    // The opcode comes first because its table entry tells how to read the rest. The operand
    // readers record register use in mProgram as they go, so a token that fails halfway can leave
    // marks there; the exception then discards the whole program.
    GpuInstruction read() {
        const std::uint32_t code = u32(mToken);
        // The bound must be tested before the code indexes kOpcodes. mInfo is still null at this
        // point, so the message carries no opcode name.
        if (code >= kOpcodeCount) fail("unknown opcode " + hex(code));
        mInfo = &kOpcodes[code];
        if (mInfo->controlFlow) fail("control-flow opcode " + hex(code) + " is not supported");
        GpuInstruction ins{static_cast<Opcode>(code), mInfo->destination, {}, mInfo->sources};
        const bool vertex = mProgram.stage == GpuProgramType::Vertex;
        if (vertex && (ins.opcode == Opcode::Tex || ins.opcode == Opcode::Kil))
            fail("only allowed in fragment programs");

        const std::uint8_t* dest = mToken + bc::DESTINATION_OFFSET;
        if (ins.hasDestination)
            ins.destination = readDestination(dest);
        else if (!allZero(dest, bc::DESTINATION_SIZE))
            fail("the destination field must be zero");

        ins.sources[0] = readSource(mToken + bc::SOURCE1_OFFSET, 1);
        // This test must come before the one for an unused field: tex counts one source, so its
        // sampler bytes would otherwise be refused as a nonzero second source.
        if (ins.opcode == Opcode::Tex) {
            ins.hasSampler = true;
            ins.sampler = readSampler(mToken + bc::SOURCE2_OFFSET);
        } else if (mInfo->sources == 2) {
            ins.sources[1] = readSource(mToken + bc::SOURCE2_OFFSET, 2);
        } else if (!allZero(mToken + bc::SOURCE2_OFFSET, bc::SOURCE_SIZE)) {
            fail("the second source field must be zero");
        }
        if (mInfo->matrixRows > 0) checkMatrixRows(ins.sources[1]);
        if (mInfo->xyzOnly && (ins.destination.mask & bc::WRITE_W))
            fail("writes w, which " + std::string(mInfo->name) + " does not produce");
        return ins;
    }

private:
    [[noreturn]] void fail(const std::string& rule) const {
        std::string where = "token " + std::to_string(mIndex);
        if (mInfo && !mInfo->name.empty()) where += " (" + std::string(mInfo->name) + ")";
        GpuProgramDecoder::reject(mProgram.stage, where + ": " + rule);
    }

    std::string regName(RegisterType type, unsigned number) const {
        return std::string(GpuProgramDecoder::registerName(type, mProgram.stage)) + std::to_string(number);
    }

    // A count of 0 means that the stage has no such registers. checkType relies on this to refuse
    // va in fragment programs and fs in vertex programs.
    unsigned registerCount(RegisterType type) const {
        const bool vertex = mProgram.stage == GpuProgramType::Vertex;
        switch (type) {
            case RegisterType::Attribute: return vertex ? bc::VERTEX_ATTRIBUTES : 0;
            case RegisterType::Constant: return vertex ? bc::VERTEX_CONSTANTS : bc::FRAGMENT_CONSTANTS;
            case RegisterType::Temporary: return vertex ? bc::VERTEX_TEMPORARIES : bc::FRAGMENT_TEMPORARIES;
            case RegisterType::Output: return bc::OUTPUTS;
            case RegisterType::Varying: return bc::VARYINGS;
            case RegisterType::Sampler: return vertex ? 0 : bc::SAMPLERS;
        }
        return 0;
    }

    // A type that passes has at least one register in this stage, so checkNumber can form count -
    // 1 without wrapping below zero.
    RegisterType checkType(std::uint8_t code) const {
        if (code > static_cast<std::uint8_t>(RegisterType::Sampler)) fail("unknown register type " + std::to_string(code));
        const auto type = static_cast<RegisterType>(code);
        if (registerCount(type) == 0)
            fail(std::string(GpuProgramDecoder::registerName(type, mProgram.stage)) + " registers are not allowed in " +
                 std::string(toString(mProgram.stage)) + " programs");
        return type;
    }

    void checkNumber(RegisterType type, unsigned number) const {
        const unsigned count = registerCount(type);
        if (number >= count)
            fail("register " + regName(type, number) + " is out of range (" + regName(type, 0) + ".." +
                 regName(type, count - 1) + ")");
    }

    // Bytes 0-1 hold the register number, byte 2 the write mask and byte 3 the type. The type is
    // checked first because the valid range of numbers depends on it.
    GpuDestinationOperand readDestination(const std::uint8_t* field) const {
        const RegisterType type = checkType(field[3]);
        const unsigned number = u16(field);
        checkNumber(type, number);
        const bool fragment = mProgram.stage == GpuProgramType::Fragment;
        const bool writable = type == RegisterType::Temporary || type == RegisterType::Output ||
                              (type == RegisterType::Varying && !fragment);
        if (!writable) fail("writes the read-only register " + regName(type, number));
        const std::uint8_t mask = field[2];
        if (mask & ~bc::WRITE_ALL) fail("reserved bits are set in the write mask");
        if (mask == 0) fail("the write mask is empty");
        // Writing register 2 sets bit 2, which is the value 4. The translator later compares
        // varyingsWritten with what the fragment program reads.
        if (type == RegisterType::Temporary) mProgram.temporariesUsed |= static_cast<std::uint8_t>(1u << number);
        if (type == RegisterType::Varying) mProgram.varyingsWritten |= static_cast<std::uint8_t>(1u << number);
        return {type, static_cast<std::uint16_t>(number), mask};
    }

    // A direct operand has the register number in bytes 0-1, the swizzle in byte 3, the type in
    // byte 4 and zeros elsewhere. In a relative operand bytes 0-1 number the index register
    // instead, byte 2 is the offset, byte 5 the type of the index register, and bytes 6-7 hold the
    // flag and the index component.
    GpuSourceOperand readSource(const std::uint8_t* field, int position) const {
        const std::string which = "source " + std::to_string(position);
        const RegisterType type = checkType(field[4]);
        const unsigned number = u16(field);
        GpuSourceOperand src{type, static_cast<std::uint16_t>(number), {}};
        // Two bits per component, lowest first: 0xE4 gives 0, 1, 2, 3, which keeps the order, and
        // 0x00 repeats component 0 four times.
        for (int k = 0; k < 4; ++k) src.swizzle[k] = static_cast<std::uint8_t>((field[3] >> (2 * k)) & 3);
        if (type == RegisterType::Output) fail("reads the write-only register " + regName(type, 0));
        // This applies to tex as well, because it names its sampler in the second source field,
        // which readSampler handles.
        if (type == RegisterType::Sampler) fail(which + ": sampler registers are read only by tex");

        const std::uint16_t relative = u16(field + 6);
        if (relative == 0) {
            if (field[2] != 0 || field[5] != 0) fail(which + ": reserved bytes are set");
            checkNumber(type, number);
            note(type, number);
            return src;
        }
        // The RELATIVE flag must be set, and beside it only the low two bits may be. A word of 2
        // alone is refused, while RELATIVE | 2 selects component 2 of the index register.
        if ((relative & ~(bc::RELATIVE | 3u)) != 0 || !(relative & bc::RELATIVE))
            fail(which + ": reserved bits are set in the relative-addressing word");
        if (mProgram.stage != GpuProgramType::Vertex || type != RegisterType::Constant)
            fail(which + ": relative addressing is only allowed on vertex constants");
        const RegisterType indexType = checkType(field[5]);
        if (indexType != RegisterType::Attribute && indexType != RegisterType::Constant &&
            indexType != RegisterType::Temporary)
            fail(which + ": " + regName(indexType, number) + " cannot index constants");
        // Here the number belongs to the index register, so it is checked against the range of
        // indexType. src.number holds it too, so code that uses the operand must test `relative`
        // before taking that number for a constant's.
        checkNumber(indexType, number);
        note(indexType, number);
        src.relative = true;
        src.indexType = indexType;
        src.indexComponent = static_cast<std::uint8_t>(relative & 3u);
        src.indexOffset = field[2];
        // Any constant may be read at run time.
        mProgram.constantsRead = static_cast<int>(bc::VERTEX_CONSTANTS);
        return src;
    }

    // readSource has already checked and noted the first row, so this covers the rows after it.
    // For m44 at vc4 the last row is 4 + 4 - 1 = 7; rows 5, 6 and 7 are noted, and constantsRead
    // becomes at least 8.
    void checkMatrixRows(const GpuSourceOperand& matrix) const {
        if (matrix.relative) return;  // rows are clamped when the index is evaluated
        const unsigned last = matrix.number + static_cast<unsigned>(mInfo->matrixRows) - 1;
        if (last >= registerCount(matrix.type))
            fail("matrix rows " + regName(matrix.type, matrix.number) + ".." + regName(matrix.type, last) +
                 " run past the last register");
        for (unsigned row = matrix.number + 1; row <= last; ++row) note(matrix.type, row);
    }

    // This can be const because mProgram is a reference. constantsRead is a count up to the
    // highest constant, not a mask: reading constant 9 makes it 10, and a later read of constant 3
    // leaves it at 10.
    void note(RegisterType type, unsigned number) const {
        switch (type) {
            case RegisterType::Attribute: mProgram.attributesRead |= static_cast<std::uint8_t>(1u << number); break;
            case RegisterType::Varying:
                // A varying read in a vertex program leaves no mark, since varyingsRead lists what
                // the fragment program needs from the vertex program.
                if (mProgram.stage == GpuProgramType::Fragment)
                    mProgram.varyingsRead |= static_cast<std::uint8_t>(1u << number);
                break;
            case RegisterType::Temporary: mProgram.temporariesUsed |= static_cast<std::uint8_t>(1u << number); break;
            case RegisterType::Constant:
                if (static_cast<int>(number) + 1 > mProgram.constantsRead)
                    mProgram.constantsRead = static_cast<int>(number) + 1;
                break;
            default: break;
        }
    }

    // Bytes 0-1 hold the sampler number, byte 2 a signed value, byte 3 must be zero, and bytes 4-7
    // form the sampler word.
    GpuSamplerOperand readSampler(const std::uint8_t* field) const {
        const unsigned number = u16(field);
        if (number >= bc::SAMPLERS) fail("sampler fs" + std::to_string(number) + " is out of range (fs0..fs7)");
        if (field[3] != 0) fail("the sampler field's reserved byte is set");
        const std::uint32_t word = u32(field + 4);
        auto fieldOf = [&](std::uint32_t shift) { return bc::samplerField(word, shift); };
        if ((word & 0xffu) != bc::SAMPLER_WORD_TAG) fail("the sampler word is malformed");
        struct Limit { std::uint32_t shift; std::uint32_t max; const char* what; };
        // Each max is itself accepted, so dimension 1 passes and 2 fails. The translator depends
        // on that limit, because it treats a dimension that is not cube as 2d.
        static constexpr Limit kLimits[] = {
            {bc::SAMPLER_TYPE_SHIFT, 2, "texture format"}, {bc::SAMPLER_DIM_SHIFT, 1, "dimension"},
            {bc::SAMPLER_SPECIAL_SHIFT, 7, "special flags"}, {bc::SAMPLER_REPEAT_SHIFT, 1, "wrapping"},
            {bc::SAMPLER_MIPMAP_SHIFT, 2, "mipmapping"}, {bc::SAMPLER_FILTER_SHIFT, 1, "filter"},
        };
        for (const Limit& limit : kLimits)
            if (fieldOf(limit.shift) > limit.max)
                fail(std::string("sampler ") + limit.what + " " + std::to_string(fieldOf(limit.shift)) +
                     " is not supported");
        // Byte 2 is reinterpreted as signed, so 0xF8 becomes -8.
        return {static_cast<std::uint16_t>(number), static_cast<std::int8_t>(field[2]), word};
    }

    // Shared by all readers of one decode() call, which must run in turn because each adds to the
    // same masks.
    GpuDecodedProgram& mProgram;
    std::size_t mIndex;
    const std::uint8_t* mToken;
    const OpcodeInfo* mInfo = nullptr;
};

}  // namespace

std::string_view GpuProgramDecoder::registerName(RegisterType type, GpuProgramType stage) {
    const bool vertex = stage == GpuProgramType::Vertex;
    switch (type) {
        case RegisterType::Attribute: return "va";
        case RegisterType::Constant: return vertex ? "vc" : "fc";
        case RegisterType::Temporary: return vertex ? "vt" : "ft";
        case RegisterType::Output: return vertex ? "op" : "oc";
        case RegisterType::Varying: return "v";
        case RegisterType::Sampler: return "fs";
    }
    return "?";
}

void GpuProgramDecoder::reject(GpuProgramType stage, const std::string& rule) {
    throw PlatformError("Invalid " + std::string(toString(stage)) + " program: " + rule);
}

// The size test comes first because the header bytes are then read without further checks. The
// caller gets either a fully decoded program or an exception, never a partial result.
GpuDecodedProgram GpuProgramDecoder::decode(std::span<const std::uint8_t> bytes, GpuProgramType stage) {
    if (bytes.size() < bc::HEADER_SIZE)
        reject(stage, std::to_string(bytes.size()) + " bytes are too few for the header");
    const std::uint8_t* p = bytes.data();
    if (p[0] != bc::FORMAT_TAG || u32(p + 1) != bc::FORMAT_VERSION || p[5] != bc::PROGRAM_TYPE_TAG)
        reject(stage, "bad header");
    const auto expected = stage == GpuProgramType::Vertex ? bc::ProgramType::Vertex : bc::ProgramType::Fragment;
    if (p[6] != static_cast<std::uint8_t>(expected)) reject(stage, "the header names another program type");
    const std::size_t body = bytes.size() - bc::HEADER_SIZE;
    // Needs its own test, because 0 is a multiple of TOKEN_SIZE and would pass the next one.
    if (body == 0) reject(stage, "no instructions");
    if (body % bc::TOKEN_SIZE != 0) reject(stage, "the length is not a whole number of tokens");
    const std::size_t count = body / bc::TOKEN_SIZE;
    // Checked before reserve(), so the length of the input cannot cause an allocation beyond the
    // limit.
    if (count > bc::MAX_INSTRUCTIONS)
        reject(stage, std::to_string(count) + " instructions exceed the limit of " +
                          std::to_string(bc::MAX_INSTRUCTIONS));

    GpuDecodedProgram program{stage, {}};
    program.instructions.reserve(count);
    bool writesOutput = false;
    for (std::size_t i = 0; i < count; ++i) {
        GpuInstruction ins = TokenReader(program, i, p + bc::HEADER_SIZE + i * bc::TOKEN_SIZE).read();
        // One write with any mask is enough; nothing here asks for all four components to be
        // written.
        writesOutput |= ins.hasDestination && ins.destination.type == RegisterType::Output;
        program.instructions.push_back(ins);
    }
    if (!writesOutput)
        reject(stage, stage == GpuProgramType::Vertex ? "op is never written" : "oc is never written");
    return program;
}

}  // namespace host
