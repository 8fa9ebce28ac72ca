/*
 * Feeds hand-built vertex and fragment bytes to GpuProgramTranslator and checks both outcomes.
 * Accepted pairs are judged by the register masks and counts the result reports, by pieces of the
 * generated GLSL, and by passing the sources to glslangErrors, which must return an empty string.
 * Rejected pairs are judged by the error text, which names the stage, the token where there is
 * one, and the broken rule. A bad stage is paired with a good partner, so the message can come
 * from one place only.
 */
#include <gtest/gtest.h>

#include "GlslValidator.h"
#include "ProgramBytes.h"
#include "host/core/Error.h"
#include "host/gpu/GpuProgramTranslator.h"

using namespace gpu_test;
using host::GpuProgramTranslator;

namespace {

// Turns the outcome of a translation into text that a test can compare. Only PlatformError is
// caught, so an exception of another type escapes and fails the test instead of passing for a
// rejection.
std::string rejection(const std::vector<std::uint8_t>& vertexBytes, const std::vector<std::uint8_t>& fragmentBytes) {
    try {
        GpuProgramTranslator::translate(vertexBytes, fragmentBytes);
    } catch (const host::PlatformError& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

// The smallest realistic pair: its vertex stage reads two attributes and writes v0, which the
// fragment stage copies to its output.
TEST(GpuProgramTranslator, QuadProgramFeedsWhatItReadsAndFlipsY) {
    const auto program = GpuProgramTranslator::translate(quadVertex(), colourFragment());
    // One bit per attribute register: bit 0 is va0, used by the m44, and bit 1 is va1, used by the
    // mul.
    EXPECT_EQ(program.attributesRead, 0b11);
    EXPECT_EQ(program.vertexConstantsRead, 5);  // vc0 and the m44 rows vc1..vc4
    EXPECT_EQ(program.fragmentConstantsRead, 0);
    EXPECT_EQ(program.samplersRead, 0);
    // The m44 becomes four dot products, one per row register. Its second source is vc1, so the
    // rows are vc[1] to vc[4]; an error in the row offset shows up here.
    EXPECT_NE(program.vertexSource.find("op = vec4(dot(va0, vc[1]), dot(va0, vc[2]), dot(va0, vc[3]), dot(va0, vc[4]));"),
              std::string::npos) << program.vertexSource;
    // The search text ends right after the negated y, so the test fixes the flip but leaves open
    // how z and w are written.
    EXPECT_NE(program.vertexSource.find("gl_Position = vec4(op.x, -op.y"), std::string::npos);
    EXPECT_EQ(glslangErrors(program), "");
}

// Every opcode the device supports, each register kind it may read, and the operand forms.
TEST(GpuProgramTranslator, EveryOpcodeAndOperandFormTranslatesToValidGlsl) {
    // The order of the instructions matters: later ones read temporaries and varyings that earlier
    // ones wrote, and the fragment program may read only varyings written here.
    auto v = vertex();
    v.op(Opcode::M44, dst(OUT, 0), src(VA, 0), src(CONST, 0));
    // The mask 0x7 leaves out w, which m33 does not produce. A swizzle holds two bits per
    // component with x lowest, so 0x1b reads as wzyx.
    v.op(Opcode::M33, dst(TEMP, 0, 0x7), src(VA, 1, 0x1b), src(CONST, 4));
    v.op(Opcode::M34, dst(TEMP, 1, 0x7), src(TEMP, 0), src(TEMP, 2));  // matrix rows from temporaries
    // Reads vc[va2.y + 5]. The swizzle 0xfe splits into 2, 3, 3, 3 from the low bits up, which is
    // zwww; the mask 0x3 then writes only x and y.
    v.op(Opcode::Mov, dst(TEMP, 3, 0x3), rel(VA, 2, 1, 5, 0xfe));
    // The index now comes from a temporary, vt3.x, which the previous instruction wrote. The other
    // operand, vc127, is the last vertex constant.
    v.op(Opcode::Add, dst(VARY, 0), rel(TEMP, 3, 0, 0), src(CONST, 127));
    // The two-source opcodes share one operand shape. Only crs needs the narrower mask, because it
    // yields no w. Reading va2 also accounts for the third attribute bit checked below.
    for (Opcode op : {Opcode::Sub, Opcode::Mul, Opcode::Div, Opcode::Min, Opcode::Max, Opcode::Pow, Opcode::Crs,
                      Opcode::Dp3, Opcode::Dp4, Opcode::Sge, Opcode::Slt, Opcode::Seq, Opcode::Sne})
        v.op(op, dst(VARY, 1, op == Opcode::Crs ? 0x7 : 0xf), src(TEMP, 1), src(VA, 2));
    // The one-source opcodes read v1, which the loop above wrote, so reading a varying back in the
    // vertex stage is covered too. The swizzle 0x00 is xxxx, and the mask 0x9 writes x and w, a
    // gap the generated assignment must handle. For nrm the mask is xyz.
    for (Opcode op : {Opcode::Rcp, Opcode::Frc, Opcode::Sqt, Opcode::Rsq, Opcode::Log, Opcode::Exp, Opcode::Nrm,
                      Opcode::Sin, Opcode::Cos, Opcode::Abs, Opcode::Neg, Opcode::Sat, Opcode::Sgn})
        v.op(op, dst(VARY, 2, op == Opcode::Nrm ? 0x7 : 0x9), src(VARY, 1, 0x00));
    auto f = fragment();
    // The bias is passed in eighths, so -8 stands for -1. This instruction and the next both name
    // fs0 but carry different sampler words.
    f.op(Opcode::Tex, dst(TEMP, 0), src(VARY, 0), sampler(0, samplerWord(0, 1, 2, 1), -8));
    f.op(Opcode::Tex, dst(TEMP, 1), src(VARY, 1), sampler(0, samplerWord(0, 0, 0, 0)));  // same register, 2nd state
    f.op(Opcode::Tex, dst(TEMP, 2), src(VARY, 2), sampler(3, samplerWord(1)));            // cube
    // The swizzle 0xff picks wwww, so the test value is ft0.w. The destination field must be all
    // zero for kil.
    f.op(Opcode::Kil, noDst(), src(TEMP, 0, 0xff));
    // Writes only w of ft7. The constant fc27 is the last one a fragment program may read.
    f.op(Opcode::Mul, dst(TEMP, 7, 0x8), src(TEMP, 5), src(CONST, 27));  // ft5 is read before any write
    f.op(Opcode::Add, dst(OUT, 0), src(TEMP, 1), src(TEMP, 2));

    // The builders expose their bytes directly, so no conversion is needed. The pair links because
    // the vertex program writes v0, v1 and v2, the varyings that the fragment program reads.
    const auto program = GpuProgramTranslator::translate(v.bytes, f.bytes);
    EXPECT_EQ(program.vertexConstantsRead, 128);  // relative addressing may reach any constant
    // The value is the highest index read plus one, not the number of different registers: fc27 is
    // the only fragment constant used, yet 28 are reported.
    EXPECT_EQ(program.fragmentConstantsRead, 28);
    EXPECT_EQ(program.attributesRead, 0b111);
    // Bits 0 and 3 stand for fs0 and fs3. Using fs0 twice still sets a single bit.
    EXPECT_EQ(program.samplersRead, 0b1001);
    EXPECT_EQ(program.cubeSamplers, 0b1000);
    // Units outnumber registers: fs0 with two different sampler words takes two units, and fs3
    // takes the third. The assertion is fatal, so a wrong count ends the test here.
    ASSERT_EQ(program.samplerUnits.size(), 3u);
    // The clamp keeps the computed index within vc0..vc127 whatever the attribute holds. The full
    // swizzle stays in the source although the mask writes two components.
    EXPECT_NE(program.vertexSource.find("vc[clamp(int(va2.y) + 5, 0, 127)].zwww"), std::string::npos)
        << program.vertexSource;
    // A temporary that is read before it is written must start from a defined value, so its
    // declaration carries an initialiser.
    EXPECT_NE(program.fragmentSource.find("vec4 ft5 = vec4(0.0);"), std::string::npos);
    EXPECT_NE(program.fragmentSource.find("discard"), std::string::npos);
    EXPECT_EQ(glslangErrors(program), "");
}

// Each row breaks one rule and expects the message for it. Rows with a bad vertex program use the
// good colour fragment, and rows with a bad fragment program use the good quad vertex program.
TEST(GpuProgramTranslator, RejectsInvalidBytesNamingStageTokenAndRule) {
    const auto quadV = quadVertex();
    const auto colourF = colourFragment();
    // Takes the bytes by value, so the patched copy leaves the shared good program intact for the
    // other rows. The position must lie inside the vector, as the index is not checked.
    auto withByte = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    // Offsets of the first and second token. T0 + 7 skips the 4-byte opcode and three destination
    // bytes and lands on the destination's register type; T1 - 1 is the last byte of token 0, the
    // high byte of its second source's relative-addressing word.
    constexpr std::size_t T0 = bc::HEADER_SIZE, T1 = bc::HEADER_SIZE + bc::TOKEN_SIZE;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> vertexBytes, fragmentBytes;
        const char* message;
    };
    // Some rows depend on numbers. An m44 from vc125 needs rows up to vc128, one past the end. In
    // a rel() field, byte 4 is the register type, so setting it to 2 turns the constant into a
    // temporary; in a src() field, byte 2 is the offset, which must be zero without relative
    // addressing. The fragment row with rel() also names a va index register, yet it must report
    // the relative-addressing rule.
    const std::vector<Case> cases = {
        {"empty output of a failed assembly", {}, colourF, "Invalid vertex program: 0 bytes are too few for the header"},
        {"header only", vertex(), colourF, "Invalid vertex program: no instructions"},
        {"bad tag", withByte(quadV, 0, 0xa1), colourF, "Invalid vertex program: bad header"},
        {"wrong program type", colourF, colourF, "Invalid vertex program: the header names another program type"},
        {"truncated token", std::vector<std::uint8_t>(quadV.begin(), quadV.end() - 1), colourF,
         "Invalid vertex program: the length is not a whole number of tokens"},
        {"unknown opcode", withByte(quadV, T1, 0x2e), colourF, "Invalid vertex program: token 1: unknown opcode 0x2e"},
        {"control flow", vertex().op(Opcode::Ifz, noDst(), src(VA, 0)), colourF,
         "Invalid vertex program: token 0: control-flow opcode 0x1a is not supported"},
        {"tex in a vertex program", vertex().op(Opcode::Tex, dst(OUT, 0), src(VA, 0), sampler(0)), colourF,
         "Invalid vertex program: token 0 (tex): only allowed in fragment programs"},
        {"kil in a vertex program", vertex().op(Opcode::Kil, noDst(), src(VA, 0)), colourF,
         "Invalid vertex program: token 0 (kil): only allowed in fragment programs"},
        {"attribute in a fragment program", quadV, fragment().op(Opcode::Mov, dst(OUT, 0), src(VA, 0)),
         "Invalid fragment program: token 0 (mov): va registers are not allowed in fragment programs"},
        {"sampler kind in a vertex program", vertex().op(Opcode::Mov, dst(OUT, 0), src(FS, 0)), colourF,
         "Invalid vertex program: token 0 (mov): fs registers are not allowed in vertex programs"},
        {"unknown register type", withByte(quadV, T0 + 7, 9), colourF,
         "Invalid vertex program: token 0 (m44): unknown register type 9"},
        {"write to a constant", vertex().op(Opcode::Mov, dst(CONST, 0), src(VA, 0)), colourF,
         "Invalid vertex program: token 0 (mov): writes the read-only register vc0"},
        {"write to a varying in a fragment program", quadV,
         fragment().op(Opcode::Mov, dst(VARY, 0), src(VARY, 0)).op(Opcode::Mov, dst(OUT, 0), src(VARY, 0)),
         "Invalid fragment program: token 0 (mov): writes the read-only register v0"},
        {"read of the output", vertex().op(Opcode::Mov, dst(OUT, 0), src(OUT, 0)), colourF,
         "Invalid vertex program: token 0 (mov): reads the write-only register op"},
        {"sampler read as a value", quadV, fragment().op(Opcode::Mov, dst(OUT, 0), src(FS, 0)),
         "Invalid fragment program: token 0 (mov): source 1: sampler registers are read only by tex"},
        {"temporary out of range", vertex().op(Opcode::Mov, dst(TEMP, 8), src(VA, 0)), colourF,
         "Invalid vertex program: token 0 (mov): register vt8 is out of range (vt0..vt7)"},
        {"constant out of range", vertex().op(Opcode::Mov, dst(OUT, 0), src(CONST, 128)), colourF,
         "Invalid vertex program: token 0 (mov): register vc128 is out of range (vc0..vc127)"},
        {"fragment constant out of range", quadV, fragment().op(Opcode::Mov, dst(OUT, 0), src(CONST, 28)),
         "Invalid fragment program: token 0 (mov): register fc28 is out of range (fc0..fc27)"},
        {"m44 rows past the last constant", vertex().op(Opcode::M44, dst(OUT, 0), src(VA, 0), src(CONST, 125)), colourF,
         "Invalid vertex program: token 0 (m44): matrix rows vc125..vc128 run past the last register"},
        {"relative addressing of a temporary", vertex().op(Opcode::Mov, dst(OUT, 0), Field{withByte(rel(VA, 0, 0, 0).bytes, 4, 2)}),
         colourF, "Invalid vertex program: token 0 (mov): source 1: relative addressing is only allowed on vertex constants"},
        {"relative addressing in a fragment program", quadV, fragment().op(Opcode::Mov, dst(OUT, 0), rel(VA, 0, 0, 0)),
         "Invalid fragment program: token 0 (mov): source 1: relative addressing is only allowed on vertex constants"},
        {"reserved source bytes", vertex().op(Opcode::Mov, dst(OUT, 0), Field{withByte(src(VA, 0).bytes, 2, 1)}), colourF,
         "Invalid vertex program: token 0 (mov): source 1: reserved bytes are set"},
        {"reserved mask bits", vertex().op(Opcode::Mov, dst(OUT, 0, 0x1f), src(VA, 0)), colourF,
         "Invalid vertex program: token 0 (mov): reserved bits are set in the write mask"},
        {"reserved relative bits", withByte(quadV, T1 - 1, 1), colourF,
         "Invalid vertex program: token 0 (m44): source 2: reserved bits are set in the relative-addressing word"},
        {"unused second source", vertex().op(Opcode::Mov, dst(OUT, 0), src(VA, 0), src(VA, 1)), colourF,
         "Invalid vertex program: token 0 (mov): the second source field must be zero"},
        {"kil with a destination", quadV, fragment().op(Opcode::Kil, dst(TEMP, 0), src(VARY, 0)).op(Opcode::Mov, dst(OUT, 0), src(VARY, 0)),
         "Invalid fragment program: token 0 (kil): the destination field must be zero"},
        {"m33 writing w", vertex().op(Opcode::M33, dst(OUT, 0), src(VA, 0), src(CONST, 0)), colourF,
         "Invalid vertex program: token 0 (m33): writes w, which m33 does not produce"},
        {"op never written", vertex().op(Opcode::Mov, dst(VARY, 0), src(VA, 0)), colourF,
         "Invalid vertex program: op is never written"},
        {"oc never written", quadV, fragment().op(Opcode::Mov, dst(TEMP, 0), src(VARY, 0)),
         "Invalid fragment program: oc is never written"},
        {"varying never written", quadV, fragment().op(Opcode::Mov, dst(OUT, 0), src(VARY, 3)),
         "Invalid fragment program: reads v3, which the vertex program never writes"},
        {"sampler used as 2d and cube", quadV,
         fragment().op(Opcode::Tex, dst(TEMP, 0), src(VARY, 0), sampler(2)).op(Opcode::Tex, dst(OUT, 0), src(VARY, 0), sampler(2, samplerWord(1))),
         "Invalid fragment program: sampler fs2 is used as both 2d and cube"},
        {"3d sampler", quadV, fragment().op(Opcode::Tex, dst(OUT, 0), src(VARY, 0), sampler(0, samplerWord(2))),
         "Invalid fragment program: token 0 (tex): sampler dimension 2 is not supported"},
        {"sampler out of range", quadV, fragment().op(Opcode::Tex, dst(OUT, 0), src(VARY, 0), sampler(8)),
         "Invalid fragment program: token 0 (tex): sampler fs8 is out of range (fs0..fs7)"},
        {"malformed sampler word", quadV, fragment().op(Opcode::Tex, dst(OUT, 0), src(VARY, 0), sampler(0, 4)),
         "Invalid fragment program: token 0 (tex): the sampler word is malformed"},
    };
    for (const Case& c : cases) {
        const std::string message = rejection(c.vertexBytes, c.fragmentBytes);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test: the translator may add detail after the expected text. The row's name identifies a
        // failure, since all rows share this line.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.name << "\n  got: " << message;
    }
}

TEST(GpuProgramTranslator, RejectsMoreThanTheInstructionLimit) {
    auto v = vertex();
    // The bound is inclusive on purpose: i runs from 0 to 256 and appends 257 instructions, one
    // more than allowed. Each of them is valid by itself, so only the count can cause the
    // rejection.
    for (std::size_t i = 0; i <= bc::MAX_INSTRUCTIONS; ++i) v.op(Opcode::Mov, dst(OUT, 0), src(VA, 0));
    EXPECT_EQ(rejection(v.bytes, colourFragment()), "Invalid vertex program: 257 instructions exceed the limit of 256");
}
