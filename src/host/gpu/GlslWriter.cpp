/*
 * Turns a decoded shader program into GLSL text. Both public functions build a temporary
 * StageWriter, whose write() appends to one string in the order GLSL needs: header, declarations,
 * then main with its locals, one line per instruction and the assignment to the stage's output.
 * statement() names the target and takes the right-hand side from expression(), which is built on
 * operand(), matrix() and texture(). Names in the body must be spelled as declarations() and
 * locals() spell them, since nothing else ties them together.
 */
#include "host/gpu/GlslWriter.h"

#include <initializer_list>
#include <string_view>

#include "host/gpu/GpuProgramDecoder.h"

namespace host {

namespace bc = host::bytecode;

namespace {

using bc::Opcode;
using bc::RegisterType;

// Indexed by component number 0..3, for swizzles and write masks alike.
constexpr char kComponents[] = "xyzw";

// Joins pieces into one string; also sidesteps GCC 12's false -Wrestrict on `"(" + std::string` chains.
std::string cat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

// Keeps a reference to the program and a view of the units, so both must outlive the writer.
class StageWriter {
public:
    StageWriter(const GpuDecodedProgram& program, std::span<const GpuSamplerUnit> units)
        : mProgram(program), mUnits(units), mVertex(program.stage == GpuProgramType::Vertex) {}

    std::string write() {
        // #version has to open the source, and a fragment shader has no default float precision,
        // so one is stated.
        mOut = "#version 300 es\nprecision highp float;\n";
        declarations();
        mOut += "void main() {\n";
        locals();
        for (const GpuInstruction& ins : mProgram.instructions) statement(ins);
        // With op = (0, 1, 0.5, 1) the position is (0, -1, 0, 1). Negating y also mirrors the
        // winding of triangles.
        if (mVertex)
            mOut += "    gl_Position = vec4(op.x, -op.y, op.z * 2.0 - op.w, op.w);\n";
        else
            mOut += "    fragColor = oc;\n";
        mOut += "}\n";
        // mOut is a member, so a plain return would copy the whole text.
        return std::move(mOut);
    }

private:
    void declarations() {
        const char* constants = mVertex ? "vc" : "fc";
        // GLSL has no arrays of length 0, so a program that reads no constants gets no uniform.
        if (mProgram.constantsRead > 0)
            mOut += "uniform vec4 " + std::string(constants) + "[" + std::to_string(mProgram.constantsRead) + "];\n";
        // Bit n of a mask stands for register n: attributesRead 5 declares va0 and va2. The fixed
        // location equals the register number, so attributes need no lookup by name.
        for (int n = 0; n < 8; ++n) {
            if (mVertex && (mProgram.attributesRead >> n & 1))
                mOut += "layout(location = " + std::to_string(n) + ") in vec4 va" + std::to_string(n) + ";\n";
            if (mVertex && (mProgram.varyingsWritten >> n & 1)) mOut += "out vec4 v" + std::to_string(n) + ";\n";
            if (!mVertex && (mProgram.varyingsRead >> n & 1)) mOut += "in vec4 v" + std::to_string(n) + ";\n";
        }
        // Samplers are named by their position in mUnits, not by sampler register; texture()
        // searches the same list and must arrive at the same number. The list is empty for a
        // vertex program.
        for (std::size_t unit = 0; unit < mUnits.size(); ++unit) {
            const bool cube = bc::samplerField(mUnits[unit].word, bc::SAMPLER_DIM_SHIFT) ==
                              static_cast<std::uint32_t>(bc::SamplerDimension::Cube);
            mOut += std::string("uniform highp ") + (cube ? "samplerCube" : "sampler2D") + " s" +
                    std::to_string(unit) + ";\n";
        }
        if (!mVertex) mOut += "layout(location = 0) out vec4 fragColor;\n";
    }

    void locals() {
        const char* temporary = mVertex ? "vt" : "ft";
        for (int n = 0; n < 8; ++n)
            if (mProgram.temporariesUsed >> n & 1)
                mOut += "    vec4 " + std::string(temporary) + std::to_string(n) + " = vec4(0.0);\n";
        mOut += mVertex ? "    vec4 op = vec4(0.0);\n" : "    vec4 oc = vec4(0.0);\n";
        // A varying may be written through a mask only; without this start value its other
        // components would reach the fragment stage undefined.
        if (mVertex)
            for (int n = 0; n < 8; ++n)
                if (mProgram.varyingsWritten >> n & 1) mOut += "    v" + std::to_string(n) + " = vec4(0.0);\n";
    }

    // Constants index into the uniform array and an output has no number, while other registers
    // carry theirs in the name.
    std::string name(RegisterType type, unsigned number) const {
        const std::string prefix(GpuProgramDecoder::registerName(type, mProgram.stage));
        if (type == RegisterType::Constant) return prefix + "[" + std::to_string(number) + "]";
        if (type == RegisterType::Output) return prefix;
        return prefix + std::to_string(number);
    }

    // The register `row` places after the operand's own register (matrix rows), swizzled.
    std::string operand(const GpuSourceOperand& src, unsigned row = 0) const {
        std::string text;
        // A relative index is known at run time only, so the row is added inside the clamp and the
        // later rows of a matrix are clamped too. The bound is the full register count, so
        // constantsRead must cover it for a program that uses relative access.
        if (src.relative) {
            const std::string index = name(src.indexType, src.number) + "." + kComponents[src.indexComponent];
            text = "vc[clamp(int(" + index + ") + " + std::to_string(src.indexOffset + row) + ", 0, " +
                   std::to_string(bc::VERTEX_CONSTANTS - 1) + ")]";
        } else {
            text = name(src.type, src.number + row);
        }
        // The order 0, 1, 2, 3 would read .xyzw, which changes nothing and is left out.
        const bool identity = src.swizzle == std::array<std::uint8_t, 4>{0, 1, 2, 3};
        if (!identity) {
            text += '.';
            for (std::uint8_t c : src.swizzle) text += kComponents[c];
        }
        return text;
    }

    // Multiplies the first source by consecutive registers starting at the second. With 3 rows
    // from vc[4], the result is the dot products with vc[4], vc[5] and vc[6], followed by 0.0 for
    // w.
    std::string matrix(const GpuInstruction& ins, int rows, bool fourComponents) const {
        const std::string a = operand(ins.sources[0]);
        std::string text = "vec4(";
        for (int row = 0; row < 4; ++row) {
            if (row > 0) text += ", ";
            if (row >= rows) { text += "0.0"; continue; }
            const std::string r = operand(ins.sources[1], static_cast<unsigned>(row));
            text += fourComponents ? "dot(" + a + ", " + r + ")" : "dot((" + a + ").xyz, (" + r + ").xyz)";
        }
        return text + ")";
    }

    // The unit is found by sampler number and word together, so one sampler register used with two
    // different words takes two units. The pair must be in mUnits.
    std::string texture(const GpuInstruction& ins) const {
        std::size_t unit = 0;
        while (mUnits[unit].sampler != ins.sampler.number || mUnits[unit].word != ins.sampler.word) ++unit;
        const bool cube = bc::samplerField(ins.sampler.word, bc::SAMPLER_DIM_SHIFT) ==
                          static_cast<std::uint32_t>(bc::SamplerDimension::Cube);
        std::string text = "texture(s" + std::to_string(unit) + ", (" + operand(ins.sources[0]) + (cube ? ").xyz" : ").xy");
        // The bias is kept in eighths: 12 is written as 1.500000.
        if (ins.sampler.biasTimesEight != 0) text += ", " + std::to_string(ins.sampler.biasTimesEight / 8.0);
        return text + ")";
    }

    // Each opcode handled here yields a vec4, so that statement() can apply a mask to it: scalars
    // are widened by the vec4 constructor, and three-component results get a w of 0.0. A and B are
    // lambdas so that the second source is read just for opcodes that have one.
    std::string expression(const GpuInstruction& ins) const {
        const auto A = [&] { return operand(ins.sources[0]); };
        const auto B = [&] { return operand(ins.sources[1]); };
        const auto call = [&](const char* f) { return cat({f, "(", A(), ")"}); };
        const auto call2 = [&](const char* f) { return cat({f, "(", A(), ", ", B(), ")"}); };
        const auto infix = [&](const char* op) { return cat({"(", A(), " ", op, " ", B(), ")"}); };
        switch (ins.opcode) {
            case Opcode::Mov: return A();
            case Opcode::Add: return infix("+");
            case Opcode::Sub: return infix("-");
            case Opcode::Mul: return infix("*");
            case Opcode::Div: return infix("/");
            case Opcode::Rcp: return "(1.0 / " + A() + ")";
            case Opcode::Min: return call2("min");
            case Opcode::Max: return call2("max");
            case Opcode::Frc: return call("fract");
            case Opcode::Sqt: return call("sqrt");
            case Opcode::Rsq: return call("inversesqrt");
            case Opcode::Pow: return call2("pow");
            case Opcode::Log: return call("log2");
            case Opcode::Exp: return call("exp2");
            case Opcode::Nrm: return "vec4(normalize((" + A() + ").xyz), 0.0)";
            case Opcode::Sin: return call("sin");
            case Opcode::Cos: return call("cos");
            case Opcode::Crs: return "vec4(cross((" + A() + ").xyz, (" + B() + ").xyz), 0.0)";
            case Opcode::Dp3: return "vec4(dot((" + A() + ").xyz, (" + B() + ").xyz))";
            case Opcode::Dp4: return "vec4(" + call2("dot") + ")";
            case Opcode::Abs: return call("abs");
            case Opcode::Neg: return "(-" + A() + ")";
            case Opcode::Sat: return "clamp(" + A() + ", 0.0, 1.0)";
            case Opcode::M33: return matrix(ins, 3, false);
            case Opcode::M44: return matrix(ins, 4, true);
            case Opcode::M34: return matrix(ins, 3, true);
            case Opcode::Tex: return texture(ins);
            // The comparison gives a bvec4, and the vec4 constructor turns true into 1.0 and false
            // into 0.0.
            case Opcode::Sge: return "vec4(" + call2("greaterThanEqual") + ")";
            case Opcode::Slt: return "vec4(" + call2("lessThan") + ")";
            case Opcode::Sgn: return call("sign");
            case Opcode::Seq: return "vec4(" + call2("equal") + ")";
            case Opcode::Sne: return "vec4(" + call2("notEqual") + ")";
            default: return {};  // the decoder admits no other opcode with a destination
        }
    }

    void statement(const GpuInstruction& ins) {
        // Kil has no destination, so it must leave before the target is named. The .x applies
        // after the swizzle and picks its first component.
        if (ins.opcode == Opcode::Kil) {
            mOut += "    if ((" + operand(ins.sources[0]) + ").x < 0.0) discard;\n";
            return;
        }
        const GpuDestinationOperand& d = ins.destination;
        std::string target = name(d.type, d.number);
        std::string value = expression(ins);
        // The mask goes on both sides, so a component of the result lands in the same component of
        // the register: mask 5 on vt0 writes vt0.xz = (value).xz.
        if (d.mask != bc::WRITE_ALL) {
            std::string mask = ".";
            for (int c = 0; c < 4; ++c)
                if (d.mask >> c & 1) mask += kComponents[c];
            target += mask;
            value = "(" + value + ")" + mask;
        }
        mOut += "    " + target + " = " + value + ";\n";
    }

    const GpuDecodedProgram& mProgram;
    std::span<const GpuSamplerUnit> mUnits;
    bool mVertex;
    std::string mOut;
};

}  // namespace

std::string GlslWriter::writeVertex(const GpuDecodedProgram& program) { return StageWriter(program, {}).write(); }

std::string GlslWriter::writeFragment(const GpuDecodedProgram& program, std::span<const GpuSamplerUnit> units) {
    return StageWriter(program, units).write();
}

}  // namespace host
