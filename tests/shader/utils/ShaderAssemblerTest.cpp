/*
 * Feeds short shader programs to the assembler and compares the bytes, the error text and the
 * traces that come out. A helper runs each call under a trace capture and copies the results,
 * either with a fresh assembler or with one the test keeps in order to observe what lasts between
 * calls. A program is a 7-byte header followed by 24 bytes per instruction: opcode, destination
 * and two 8-byte sources, the second of which holds the sampler for texture reads. The offsets
 * used throughout follow from that layout.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/core/Clock.h"
#include "host/core/Trace.h"
#include "host/gpu/ProgramBytecode.h"
#include "shader/utils/ShaderAssembler.h"

using shader::utils::ShaderAssembler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view V = ShaderAssembler::VERTEX;
constexpr std::string_view F = ShaderAssembler::FRAGMENT;

// "a0 01 | 00" -> bytes; blanks and bars only group the digits for the reader.
std::vector<std::uint8_t> bytes(std::string_view hex) {
    std::vector<std::uint8_t> out;
    std::string digits;
    // The digits are collected before they are paired, so string literals may be joined without a
    // blank between them. The cast is needed because isxdigit is undefined for negative char
    // values.
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    // Two digits make one byte; an odd digit at the end is dropped.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

std::string repeatLines(std::string_view line, int count) {
    std::string source;
    // The last line also ends in a line feed, which adds no instruction and no warning.
    for (int i = 0; i < count; ++i) source.append(line).append("\n");
    return source;
}

constexpr std::string_view VERTEX_HEADER = "a0 01 00 00 00 a1 00";
// Differs from the vertex header only in its last byte, the program type.
constexpr std::string_view FRAGMENT_HEADER = "a0 01 00 00 00 a1 01";

// Assembles with traces captured, so expected warnings stay out of the test log.
struct Assembled {
    // A copy, because assemble returns a reference to the assembler's own buffer, which the next
    // call reuses and which may die with a local assembler.
    std::vector<std::uint8_t> bytecode;
    // Empty when assembly succeeded.
    std::string error;
    std::vector<std::string> traces;
};

Assembled assemble(std::string_view mode, std::string_view source, ShaderAssembler& assembler) {
    // Must exist before the call, since it collects only what is traced during its lifetime, and
    // must still be alive when its lines are read for the result.
    host::ScopedTraceCapture capture;
    std::vector<std::uint8_t> bytecode = assembler.assemble(mode, source);
    return {bytecode, assembler.error(), capture.lines()};
}

Assembled assemble(std::string_view mode, std::string_view source) {
    ShaderAssembler assembler;
    return assemble(mode, source, assembler);
}

}  // namespace

TEST(ShaderAssembler, WritesHeaderAndOneTokenPerInstruction) {
    struct Case {
        std::string_view mode, source;
        std::string expected;
    };
    // In the first token, 18 is m44. The destination 00 00 0f 03 is register 0, mask xyzw, kind 3;
    // a source holds the number, an offset, the swizzle and the kind. Swizzles take two bits per
    // letter from the low end: xyzw is e4, wzyx is 3 + 2*4 + 1*16 = 1b, and zw is padded to zwww,
    // fe. Mask bits are x=1, y=2, z=4, so zx is 05.
    const Case cases[] = {
        // The quad program; the trailing line feed leaves an empty last line, skipped silently.
        {V, "m44 op, va0, vc1 \nmul v0, va1, vc0 \n",
         std::string(VERTEX_HEADER) +
             "18 00 00 00 | 00 00 0f 03 | 00 00 00 e4 00 00 00 00 | 01 00 00 e4 01 00 00 00"
             "03 00 00 00 | 00 00 0f 04 | 01 00 00 e4 00 00 00 00 | 00 00 00 e4 01 00 00 00"},
        {F, "mov oc, v0",
         std::string(FRAGMENT_HEADER) +
             "00 00 00 00 | 00 00 0f 03 | 00 00 00 e4 04 00 00 00 | 00 00 00 00 00 00 00 00"},
        // Only three characters name the opcode: "movoc" is mov with the operand text "oc, v0".
        {F, "movoc, v0",
         std::string(FRAGMENT_HEADER) +
             "00 00 00 00 | 00 00 0f 03 | 00 00 00 e4 04 00 00 00 | 00 00 00 00 00 00 00 00"},
        // Write mask ignores letter order; a four-letter swizzle is written as given.
        {V, "mov vt1.zx, va2.wzyx",
         std::string(VERTEX_HEADER) +
             "00 00 00 00 | 01 00 05 02 | 02 00 00 1b 00 00 00 00 | 00 00 00 00 00 00 00 00"},
        // Relative source: index register number and offset, swizzle zw (last letter repeats), 0x8000 + y.
        {V, "mov vt0, vc[va0.y+5].zw",
         std::string(VERTEX_HEADER) +
             "00 00 00 00 | 00 00 0f 02 | 00 00 05 fe 01 00 01 80 | 00 00 00 00 00 00 00 00"},
        // Opcodes without a destination: zero destination field, operands fill the two sources.
        {V, "ife vt0.x, vc1.y\neif",
         std::string(VERTEX_HEADER) +
             "1c 00 00 00 | 00 00 00 00 | 00 00 00 00 02 00 00 00 | 01 00 00 55 01 00 00 00"
             "23 00 00 00 | 00 00 00 00 | 00 00 00 00 00 00 00 00 | 00 00 00 00 00 00 00 00"},
        // Comments, blank lines and outer white space are not instructions.
        {V, "// position\r\n\r\n\t m44 op, va0, vc1 // to clip space\f",
         std::string(VERTEX_HEADER) +
             "18 00 00 00 | 00 00 0f 03 | 00 00 00 e4 00 00 00 00 | 01 00 00 e4 01 00 00 00"},
        {V, "", std::string(VERTEX_HEADER)},
    };
    for (const auto& [mode, source, expected] : cases) {
        Assembled result = assemble(mode, source);
        // Checked first, so a failing case shows the assembler's own message before the byte
        // difference.
        EXPECT_EQ(result.error, "") << source;
        EXPECT_EQ(result.bytecode, bytes(expected)) << source;
    }
}

TEST(ShaderAssembler, EveryMnemonicEmitsItsOpcodeNumber) {
    // Each line carries exactly the operand count its opcode requires, so a wrong count fails too.
    struct Case {
        std::string_view line;
        std::uint32_t code;
    };
    // The openers are each closed by eif straight away, because they share one program and nesting
    // deeper than 4 is an error. It is a fragment program since kil is refused in vertex programs.
    const Case cases[] = {
        {"mov ft0, v0", 0x00},
        {"add ft0, v0, fc0", 0x01},
        {"sub ft0, v0, fc0", 0x02},
        {"mul ft0, v0, fc0", 0x03},
        {"div ft0, v0, fc0", 0x04},
        {"rcp ft0, v0", 0x05},
        {"min ft0, v0, fc0", 0x06},
        {"max ft0, v0, fc0", 0x07},
        {"frc ft0, v0", 0x08},
        {"sqt ft0, v0", 0x09},
        {"rsq ft0, v0", 0x0a},
        {"pow ft0, v0, fc0", 0x0b},
        {"log ft0, v0", 0x0c},
        {"exp ft0, v0", 0x0d},
        {"nrm ft0, v0", 0x0e},
        {"sin ft0, v0", 0x0f},
        {"cos ft0, v0", 0x10},
        {"crs ft0, v0, fc0", 0x11},
        {"dp3 ft0, v0, fc0", 0x12},
        {"dp4 ft0, v0, fc0", 0x13},
        {"abs ft0, v0", 0x14},
        {"neg ft0, v0", 0x15},
        {"sat ft0, v0", 0x16},
        {"m33 ft0, v0, fc0", 0x17},
        {"m44 ft0, v0, fc0", 0x18},
        {"m34 ft0, v0, fc0", 0x19},
        {"ifz ft0.x", 0x1a},
        {"eif", 0x23},
        {"inz ft0.x", 0x1b},
        {"eif", 0x23},
        {"ife ft0.x, fc0.x", 0x1c},
        {"eif", 0x23},
        {"ine ft0.x, fc0.x", 0x1d},
        {"eif", 0x23},
        {"ifg ft0.x, fc0.x", 0x1e},
        {"eif", 0x23},
        {"ifl ft0.x, fc0.x", 0x1f},
        {"eif", 0x23},
        {"ieg ft0.x, fc0.x", 0x20},
        {"els", 0x22},
        {"eif", 0x23},
        {"iel ft0.x, fc0.x", 0x21},
        {"eif", 0x23},
        {"rep fc0.x", 0x24},
        {"brk", 0x26},
        {"erp", 0x25},
        {"kil ft0.x", 0x27},
        {"tex ft0, v0, fs0", 0x28},
        {"sge ft0, v0, fc0", 0x29},
        {"slt ft0, v0, fc0", 0x2a},
        {"sgn ft0, v0", 0x2b},
        {"seq ft0, v0, fc0", 0x2c},
        {"sne ft0, v0, fc0", 0x2d},
    };
    std::string source;
    for (const auto& c : cases) source.append(c.line).append("\n");
    Assembled result = assemble(F, source);
    ASSERT_EQ(result.error, "");
    // An assertion that stops the test, because the loop below reads the buffer at offsets that
    // depend on this size.
    ASSERT_EQ(result.bytecode.size(), 7 + 24 * std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::uint8_t* token = result.bytecode.data() + 7 + 24 * i;
        // The opcode is stored with its low byte first, so the four bytes are put together in that
        // order.
        EXPECT_EQ(token[0] | token[1] << 8 | token[2] << 16 | token[3] << 24, cases[i].code) << cases[i].line;
    }
}

TEST(ShaderAssembler, EncodesSamplerOptions) {
    // The sampler field of "tex ft1, v1, <sampler> <options>": number, bias x 8, 0, word.
    struct Case {
        std::string_view line;
        std::string_view field;
    };
    // The first two bytes are the sampler number, the third the bias and the fifth the register
    // kind, 05. The bias is multiplied by 8 and loses its fraction: 0.3 gives 2.4, written as 02,
    // and -1 gives -8, written as f8. Among options that exclude each other the later one wins, so
    // nearest clears linear and nomip clears mipnearest. 17 * 8 = 136 is written as 88.
    const Case cases[] = {
        {"tex ft1, v1, fs0 <2d, clamp, linear, mipnone>", "00 00 00 00 05 00 00 10"},
        // Special bits combine, dxt5 replaces dxt1, -0.5 x 8 = -4.
        {"tex ft1, v1, fs3 <cube, centroid, depth, clamp, dxt1, dxt5, -0.5>", "03 00 fc 00 05 12 05 00"},
        {"tex ft1, v1, fs0 <2d,repeat,dxt5,nearest,mipnone>", "00 00 00 00 05 02 10 00"},
        {"tex ft1, v1, fs7 <3d, miplinear, wrap, -1>", "07 00 f8 00 05 20 10 02"},
        {"tex ft1, v1, fs0 <mipnearest, repeat, 0.3>", "00 00 02 00 05 00 10 01"},
        {"tex ft1, v1, fs0 <dxt1, rgba, mipnearest, nomip, single>", "00 00 00 00 05 00 02 00"},
        {"tex ft1, v1, fs0 <linear, nearest>", "00 00 00 00 05 00 00 00"},
        // A word after the '>' still counts: "junk" is no number, so the bias is NaN and writes 0.
        {"tex ft1, v1, fs0 <2d, 0.5, linear> junk", "00 00 00 00 05 00 00 10"},
        // Biases that do not fit a byte wrap; infinite ones write 0.
        {"tex ft1, v1, fs0 <17>", "00 00 88 00 05 00 00 00"},
        {"tex ft1, v1, fs0 <1e400>", "00 00 00 00 05 00 00 00"},
        {"tex ft1, v1, fs0", "00 00 00 00 05 00 00 00"},
        // Any fragment register kind is taken as the sampler; only its number is written.
        {"tex ft1, v1, ft2 <>", "02 00 00 00 05 00 00 00"},
    };
    for (const auto& [line, field] : cases) {
        Assembled result = assemble(F, line);
        ASSERT_EQ(result.error, "") << line;
        // One instruction: 7 + 24 = 31 bytes.
        ASSERT_EQ(result.bytecode.size(), 31u) << line;
        // The sampler field is the last third of the token: 7 + 4 + 4 + 8 = 23.
        EXPECT_EQ(std::vector<std::uint8_t>(result.bytecode.begin() + 23, result.bytecode.end()),
                  bytes(field))
            << line;
    }
}

TEST(ShaderAssembler, SamplerOptionsCarryOverWithinOneCallOnly) {
    // Kept for both calls below, so that any options left over from the first would show up in the
    // second.
    ShaderAssembler assembler;
    // The list is replaced by any line with options, even one that is no instruction.
    Assembled first =
        assemble(F, "tex ft0, v0, fs0 <linear>\ntex ft1, v1, fs1\nfoo <repeat>\ntex ft2, v1, fs2", assembler);
    ASSERT_EQ(first.error, "");
    // Sampler fields lie 24 bytes apart, at 23, 47 and 71.
    EXPECT_EQ(std::vector<std::uint8_t>(first.bytecode.begin() + 23, first.bytecode.begin() + 31),
              bytes("00 00 00 00 05 00 00 10"));
    // This line has no options of its own and reuses linear from the line before.
    EXPECT_EQ(std::vector<std::uint8_t>(first.bytecode.begin() + 47, first.bytecode.begin() + 55),
              bytes("01 00 00 00 05 00 00 10"));
    // Here repeat from the rejected foo line has replaced linear instead of joining it.
    EXPECT_EQ(std::vector<std::uint8_t>(first.bytecode.begin() + 71, first.bytecode.begin() + 79),
              bytes("02 00 00 00 05 00 10 00"));

    Assembled second = assemble(F, "tex ft0, v0, fs0", assembler);
    // With no options given in this call, the option bytes are zero although the assembler is the
    // same.
    EXPECT_EQ(std::vector<std::uint8_t>(second.bytecode.begin() + 23, second.bytecode.end()),
              bytes("00 00 00 00 05 00 00 00"));
}

TEST(ShaderAssembler, ReportsTheFirstErrorWithItsLineAndYieldsNoBytes) {
    struct Case {
        std::string_view mode;
        // An owning string, because repeatLines returns a temporary that a view would outlive.
        std::string source;
        std::string_view error;
    };
    const Case cases[] = {
        {"pixel", "mov op, va0\nmov v0, va1",
         "ERROR: mode needs to be \"fragment\" or \"vertex\" but is \"pixel\".\n  at line 0 mov op, va0"},
        {V, "eif", "error: conditional closes without open.\n  at line 0 eif"},
        {V, repeatLines("ifz vt0.x", 5),
         "error: nesting to deep, maximum allowed is 4.\n  at line 4 ifz vt0.x"},
        {V, "kil vt0.x", "error: opcode is only allowed in fragment programs.\n  at line 0 kil vt0.x"},
        {V, repeatLines("mov vt0, va0", 257),
         "error: too many opcodes. maximum is 256.\n  at line 256 mov vt0, va0"},
        {V, "mov op", "error: wrong number of operands. found 1 but expected 2.\n  at line 0 mov op"},
        {V, "mov vt0, vp0", "error: could not parse operand 1 (vp0).\n  at line 0 mov vt0, vp0"},
        {V, "mov op, VA0", "error: could not parse operand 1 (VA0).\n  at line 0 mov op, VA0"},
        {F, "mov oc, vc0",
         "error: register operand 1 (vc0) only allowed in vertex programs.\n  at line 0 mov oc, vc0"},
        {V, "mov oc, v0",
         "error: register operand 0 (oc) only allowed in fragment programs.\n  at line 0 mov oc, v0"},
        {V, "mov vt8.xyz, va0",
         "error: register operand 0 (8.xyz) index exceeds limit of 8.\n  at line 0 mov vt8.xyz, va0"},
        {V, "mov op, vc128",
         "error: register operand 1 (128) index exceeds limit of 128.\n  at line 0 mov op, vc128"},
        {V, "mov op, vc99999999999999999999",
         "error: register operand 1 (99999999999999999999) index exceeds limit of 128.\n"
         "  at line 0 mov op, vc99999999999999999999"},
        {F, "mov oc, fc28",
         "error: register operand 1 (28) index exceeds limit of 28.\n  at line 0 mov oc, fc28"},
        {V, "mov vc[va0.x], vt0", "error: relative can not be destination\n  at line 0 mov vc[va0.x], vt0"},
        {V, "mov vt0, vc[fa0.x]", "error: bad index register\n  at line 0 mov vt0, vc[fa0.x]"},
        {V, "mov vt0, vc[va0]", "error: bad index register select\n  at line 0 mov vt0, vc[va0]"},
        {V, "mov vt0, vc[va0.x+300]",
         "error: index offset 300 out of bounds. [0..255]\n  at line 0 mov vt0, vc[va0.x+300]"},
        // The location shows the raw line, white space and comment included.
        {V, "mov op, va0\n\n  mov vt9, va0 // note",
         "error: register operand 0 (9) index exceeds limit of 8.\n  at line 1   mov vt9, va0 // note"},
    };
    for (const auto& [mode, source, error] : cases) {
        Assembled result = assemble(mode, source);
        EXPECT_EQ(result.error, error);
        // Instructions encoded before the error are discarded too, as in the case with 257 lines.
        EXPECT_THAT(result.bytecode, IsEmpty()) << error;
        // Exactly one trace: the error is also sent to the log, and nothing follows it.
        EXPECT_THAT(result.traces, ElementsAre(std::string(error)));
    }
}

TEST(ShaderAssembler, AcceptsWhatOnlyTheDeviceRules) {
    // Limits are inclusive, and operand roles are not tied to read or write kinds.
    struct Case {
        std::string_view mode;
        std::string source;
        std::size_t instructions;
    };
    // Several entries sit on the last accepted value, one step below a case in the error test:
    // vc127, fc27, four open conditionals and 256 instructions. The offset 255 is the top of its
    // range.
    const Case cases[] = {
        {V, "mov va0, vt0", 1},
        {V, "mov op, vc127", 1},
        {F, "mov oc, fc27", 1},
        {F, "tex ft0, v0, fc3", 1},
        {V, "ifz vt0.x\nels\neif", 3},
        {V, repeatLines("ifz vt0.x", 4) + repeatLines("eif", 4), 8},
        {V, repeatLines("mov vt0, va0", 256), 256},
        {V, "mov vt0, vc[va7.w+255]", 1},
    };
    for (const auto& [mode, source, instructions] : cases) {
        Assembled result = assemble(mode, source);
        EXPECT_EQ(result.error, "") << source;
        // Lines such as els and eif take a full 24-byte token like any other, so the count
        // includes them.
        EXPECT_EQ(result.bytecode.size(), 7 + 24 * instructions) << source;
    }
}

TEST(ShaderAssembler, WarnsAboutLinesThatAreNoInstructions) {
    struct Case {
        std::string_view source;
        std::vector<std::string> warnings;
    };
    // A bad line is traced and skipped without setting an error. Lines that are blank, hold just a
    // comment or options, or are as short as "ab" are dropped without a warning. The warning
    // quotes the raw line, so the leading tab stays in the text.
    const Case cases[] = {
        {"MOV op, va0", {"warning: bad line 0: MOV op, va0"}},
        // Leading line breaks collapse into one empty line 0.
        {"\n\n\nfoo bar", {"warning: bad line 1: foo bar"}},
        {"mov op, va0\n\tfoo <linear>", {"warning: bad line 1: \tfoo <linear>"}},
        {"// only a comment\nab\n   \n<linear>", {}},
    };
    for (const auto& [source, warnings] : cases) {
        Assembled result = assemble(V, source);
        EXPECT_EQ(result.error, "") << source;
        EXPECT_EQ(result.traces, warnings) << source;
    }
    // The rejected line emits nothing, which leaves the bare header.
    EXPECT_EQ(assemble(V, "MOV op, va0").bytecode, bytes(VERTEX_HEADER));
}

TEST(ShaderAssembler, EachCallStartsAfresh) {
    ShaderAssembler assembler;
    // vt9 is out of range, so the assembler now holds an error that the next call has to clear.
    EXPECT_THAT(assemble(V, "mov vt0, vt9", assembler).bytecode, IsEmpty());
    ASSERT_NE(assembler.error(), "");

    // Called directly, not through the helper, whose copy would make the address comparison below
    // meaningless.
    const std::vector<std::uint8_t>& result = assembler.assemble(F, "ifz ft0.x\nmov oc, v0\neif");
    EXPECT_EQ(assembler.error(), "");
    // The returned reference is the assembler's own buffer, so a later call on the same assembler
    // changes what it shows.
    EXPECT_EQ(&result, &assembler.bytecode());
    EXPECT_EQ(result.size(), 7 + 3 * 24u);
    // The nesting depth does not survive the call.
    EXPECT_EQ(assemble(V, "eif", assembler).error,
              "error: conditional closes without open.\n  at line 0 eif");
}

TEST(ShaderAssembler, DebuggingTracesLookupsAndADump) {
    // The constructor argument turns on tracing of each table lookup and of the final bytes.
    ShaderAssembler assembler(true);
    // A failed lookup prints "null" before the warning it leads to. The dump groups four bytes to
    // a word and four words to a line; the 31 bytes here end in a word of three.
    EXPECT_THAT(
        assemble(F, "xyz\nmov oc, v0", assembler).traces,
        ElementsAre(
            "null", "warning: bad line 0: xyz", "[OpCode name=\"mov\", numRegister=2, emitCode=0, flags=0]",
            "[Register name=\"oc\", longName=\"fragment output\", emitCode=3, range=0, flags=33]",
            "[Register name=\"v\", longName=\"varying\", emitCode=4, range=7, flags=99]",
            "generated bytecode:\n a0010000 00a10100 00000000 000f0300\n 0000e404 00000000 00000000 000000"));

    // The failed register lookup prints "null", then the error follows. The dump is still traced
    // after it, with no bytes because the output was cleared.
    EXPECT_THAT(
        assemble(F, "mov oc, vp0", assembler).traces,
        ElementsAre("[OpCode name=\"mov\", numRegister=2, emitCode=0, flags=0]",
                    "[Register name=\"oc\", longName=\"fragment output\", emitCode=3, range=0, flags=33]",
                    "null", "error: could not parse operand 1 (vp0).\n  at line 0 mov oc, vp0",
                    "generated bytecode:"));
}

TEST(ShaderAssembler, VerboseTracesEveryEncodingStep) {
    host::VirtualClock clock;
    // Installed before assembling, so that the elapsed time in the last trace is a steady 0s and
    // not a real duration.
    host::ScopedClock useClock(clock);
    ShaderAssembler assembler;
    // A public switch, separate from the constructor's debugging argument, that remains set for
    // both calls below.
    assembler.verbose = true;

    // The bracketed numbers are the register number and the mask or swizzle in decimal: 15 is xyzw
    // as a mask, and 254 is fe, the swizzle zwww. The relative part is traced before its register,
    // with sel=1 standing for y.
    EXPECT_THAT(
        assemble(V, "mov vt0, vc[va0.y+5].zw", assembler).traces,
        ElementsAre(
            "emit opcode=[OpCode name=\"mov\", numRegister=2, emitCode=0, flags=0]",
            "  emit argcode=[Register name=\"vt\", longName=\"vertex temporary\", emitCode=2, range=7, "
            "flags=67][0][15]",
            "IS REL", "RELATIVE: type=0==va sel=1==.y idx=0 offset=5",
            "  emit argcode=[Register name=\"vc\", longName=\"vertex constant\", emitCode=1, range=127, "
            "flags=66][0][254]",
            "ShaderAssembler.assemble time: 0s"));

    // 228 is e4, the default swizzle. The bias is traced as written, before it is multiplied by 8,
    // and 268435456 is 0x10000000, the bit that linear sets.
    EXPECT_THAT(
        assemble(F, "tex ft0, v0, fs1 <linear, -0.25>", assembler).traces,
        ElementsAre(
            "emit opcode=[OpCode name=\"tex\", numRegister=3, emitCode=40, flags=40]",
            "  emit argcode=[Register name=\"ft\", longName=\"fragment temporary\", emitCode=2, range=7, "
            "flags=35][0][15]",
            "  emit argcode=[Register name=\"v\", longName=\"varying\", emitCode=4, range=7, "
            "flags=99][0][228]",
            "  emit argcode=[Register name=\"fs\", longName=\"texture sampler\", emitCode=5, range=7, "
            "flags=34][1][228]",
            "  emit sampler", "    opt: linear", "    opt: -0.25", "    bias: -0.25", "    bits: 268435456",
            "ShaderAssembler.assemble time: 0s"));
}
