/*
 * Defines the constant tables that turn assembler words into the codes and flags of the program
 * byte format, and the lookups over them. There is one table each for opcodes, registers and
 * sampler options, and the three public find functions pass theirs to the same linear search. A
 * lookup returns a pointer to the table row itself, or null for an unknown word, so nothing is
 * allocated or copied. The toString methods give a row's text form, with its codes as decimal
 * numbers.
 */
#include "shader/utils/AssemblerTables.h"

#include <algorithm>
#include <array>

namespace shader::utils {

namespace {

using namespace host::bytecode;

// Taking auto lets one cast serve the opcode, register and sampler codes, both in the constant
// tables and in the text forms.
constexpr std::uint32_t u32(auto value) {
    return static_cast<std::uint32_t>(value);
}

// Shared by the opcodes that open a block. Their first operand is a source rather than a
// destination, and the block needs a later opcode with OP_DEC_NEST to close it. "rep" uses it too,
// since a loop opens a block in the same way.
constexpr std::uint32_t CONDITIONAL = OP_NO_DEST | OP_INC_NEST | OP_SCALAR;

// Each row gives the mnemonic, the exact operand count, the emitted code and the flags. The count
// includes the destination where there is one: "add" has 3 operands, one written and two read,
// while "ife" has 2, both read. "els" carries both nesting flags because it closes one branch and
// opens the next, so the depth after it is the same as before.
constexpr std::array OPMAP{
    OpCode{"mov", 2, Opcode::Mov, 0},
    OpCode{"add", 3, Opcode::Add, 0},
    OpCode{"sub", 3, Opcode::Sub, 0},
    OpCode{"mul", 3, Opcode::Mul, 0},
    OpCode{"div", 3, Opcode::Div, 0},
    OpCode{"rcp", 2, Opcode::Rcp, 0},
    OpCode{"min", 3, Opcode::Min, 0},
    OpCode{"max", 3, Opcode::Max, 0},
    OpCode{"frc", 2, Opcode::Frc, 0},
    OpCode{"sqt", 2, Opcode::Sqt, 0},
    OpCode{"rsq", 2, Opcode::Rsq, 0},
    OpCode{"pow", 3, Opcode::Pow, 0},
    OpCode{"log", 2, Opcode::Log, 0},
    OpCode{"exp", 2, Opcode::Exp, 0},
    OpCode{"nrm", 2, Opcode::Nrm, 0},
    OpCode{"sin", 2, Opcode::Sin, 0},
    OpCode{"cos", 2, Opcode::Cos, 0},
    OpCode{"crs", 3, Opcode::Crs, 0},
    OpCode{"dp3", 3, Opcode::Dp3, 0},
    OpCode{"dp4", 3, Opcode::Dp4, 0},
    OpCode{"abs", 2, Opcode::Abs, 0},
    OpCode{"neg", 2, Opcode::Neg, 0},
    OpCode{"sat", 2, Opcode::Sat, 0},
    OpCode{"m33", 3, Opcode::M33, OP_SPECIAL_MATRIX},
    OpCode{"m44", 3, Opcode::M44, OP_SPECIAL_MATRIX},
    OpCode{"m34", 3, Opcode::M34, OP_SPECIAL_MATRIX},
    OpCode{"ifz", 1, Opcode::Ifz, CONDITIONAL},
    OpCode{"inz", 1, Opcode::Inz, CONDITIONAL},
    OpCode{"ife", 2, Opcode::Ife, CONDITIONAL},
    OpCode{"ine", 2, Opcode::Ine, CONDITIONAL},
    OpCode{"ifg", 2, Opcode::Ifg, CONDITIONAL},
    OpCode{"ifl", 2, Opcode::Ifl, CONDITIONAL},
    OpCode{"ieg", 2, Opcode::Ieg, CONDITIONAL},
    OpCode{"iel", 2, Opcode::Iel, CONDITIONAL},
    OpCode{"els", 0, Opcode::Els, OP_NO_DEST | OP_DEC_NEST | OP_INC_NEST},
    OpCode{"eif", 0, Opcode::Eif, OP_NO_DEST | OP_DEC_NEST},
    OpCode{"rep", 1, Opcode::Rep, CONDITIONAL},
    OpCode{"erp", 0, Opcode::Erp, OP_NO_DEST | OP_DEC_NEST},
    OpCode{"brk", 0, Opcode::Brk, OP_NO_DEST},
    OpCode{"kil", 1, Opcode::Kil, OP_NO_DEST | OP_FRAG_ONLY},
    OpCode{"tex", 3, Opcode::Tex, OP_FRAG_ONLY | OP_SPECIAL_TEX},
    OpCode{"sge", 3, Opcode::Sge, 0},
    OpCode{"slt", 3, Opcode::Slt, 0},
    OpCode{"sgn", 2, Opcode::Sgn, 0},
    OpCode{"seq", 3, Opcode::Seq, 0},
    OpCode{"sne", 3, Opcode::Sne, 0},
};

// The fourth column is the highest valid register number, hence the "- 1" on each count. Vertex
// and fragment registers of one kind share an emitted code, as "vc" and "fc" do, and only the
// flags and the range tell them apart. "v" has both program flags because a varying is written by
// the vertex program and read by the fragment program.
constexpr std::array REGMAP{
    Register{"va", "vertex attribute", RegisterType::Attribute, VERTEX_ATTRIBUTES - 1, REG_VERT | REG_READ},
    Register{"vc", "vertex constant", RegisterType::Constant, VERTEX_CONSTANTS - 1, REG_VERT | REG_READ},
    Register{"vt", "vertex temporary", RegisterType::Temporary, VERTEX_TEMPORARIES - 1,
             REG_VERT | REG_WRITE | REG_READ},
    Register{"op", "vertex output", RegisterType::Output, OUTPUTS - 1, REG_VERT | REG_WRITE},
    Register{"v", "varying", RegisterType::Varying, VARYINGS - 1, REG_VERT | REG_FRAG | REG_READ | REG_WRITE},
    Register{"fc", "fragment constant", RegisterType::Constant, FRAGMENT_CONSTANTS - 1, REG_FRAG | REG_READ},
    Register{"ft", "fragment temporary", RegisterType::Temporary, FRAGMENT_TEMPORARIES - 1,
             REG_FRAG | REG_WRITE | REG_READ},
    Register{"fs", "texture sampler", RegisterType::Sampler, SAMPLERS - 1, REG_FRAG | REG_READ},
    Register{"oc", "fragment output", RegisterType::Output, OUTPUTS - 1, REG_FRAG | REG_WRITE},
};

// Words with the same shift are alternatives for one field of the sampler word, so "linear" and
// "nearest" exclude each other while "linear" and "clamp" can be combined. "nomip" and "mipnone"
// are synonyms, as are "wrap" and "repeat".
constexpr std::array SAMPLEMAP{
    Sampler{"rgba", SAMPLER_TYPE_SHIFT, u32(SamplerFormat::Rgba)},
    Sampler{"dxt1", SAMPLER_TYPE_SHIFT, u32(SamplerFormat::Dxt1)},
    Sampler{"dxt5", SAMPLER_TYPE_SHIFT, u32(SamplerFormat::Dxt5)},
    Sampler{"2d", SAMPLER_DIM_SHIFT, u32(SamplerDimension::TwoD)},
    Sampler{"3d", SAMPLER_DIM_SHIFT, u32(SamplerDimension::ThreeD)},
    Sampler{"cube", SAMPLER_DIM_SHIFT, u32(SamplerDimension::Cube)},
    Sampler{"mipnearest", SAMPLER_MIPMAP_SHIFT, u32(SamplerMipmap::Nearest)},
    Sampler{"miplinear", SAMPLER_MIPMAP_SHIFT, u32(SamplerMipmap::Linear)},
    Sampler{"mipnone", SAMPLER_MIPMAP_SHIFT, u32(SamplerMipmap::None)},
    Sampler{"nomip", SAMPLER_MIPMAP_SHIFT, u32(SamplerMipmap::None)},
    Sampler{"nearest", SAMPLER_FILTER_SHIFT, u32(SamplerFilter::Nearest)},
    Sampler{"linear", SAMPLER_FILTER_SHIFT, u32(SamplerFilter::Linear)},
    Sampler{"centroid", SAMPLER_SPECIAL_SHIFT, u32(SamplerSpecial::Centroid)},
    Sampler{"single", SAMPLER_SPECIAL_SHIFT, u32(SamplerSpecial::Single)},
    Sampler{"depth", SAMPLER_SPECIAL_SHIFT, u32(SamplerSpecial::Depth)},
    Sampler{"repeat", SAMPLER_REPEAT_SHIFT, u32(SamplerWrap::Repeat)},
    Sampler{"wrap", SAMPLER_REPEAT_SHIFT, u32(SamplerWrap::Repeat)},
    Sampler{"clamp", SAMPLER_REPEAT_SHIFT, u32(SamplerWrap::Clamp)},
};

// The tables are tiny, so a scan beats hashing and keeps them plain constant arrays.
template <typename Table>
const typename Table::value_type* find(const Table& table, std::string_view name) {
    // The whole name must match, so "v" does not find "va", "vc" or "vt", and the order of the
    // rows does not matter.
    auto it = std::find_if(table.begin(), table.end(), [name](const auto& row) { return row.name == name; });
    // The row lives in a constant with static storage, so the pointer stays valid for the whole
    // run and the caller must not free it.
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

std::string OpCode::toString() const {
    std::string text = "[OpCode name=\"";
    // append takes the string_view members directly, without a temporary string for each.
    text.append(name).append("\", numRegister=").append(std::to_string(numRegister));
    text.append(", emitCode=").append(std::to_string(u32(emitCode)));
    return text.append(", flags=").append(std::to_string(flags)).append("]");
}

std::string Register::toString() const {
    std::string text = "[Register name=\"";
    text.append(name).append("\", longName=\"").append(longName);
    text.append("\", emitCode=").append(std::to_string(u32(emitCode)));
    text.append(", range=").append(std::to_string(range));
    return text.append(", flags=").append(std::to_string(flags)).append("]");
}

std::string Sampler::toString() const {
    std::string text = "[Sampler name=\"";
    // The shift is printed as a quoted number and the field value as a bare one.
    text.append(name).append("\", flag=\"").append(std::to_string(flag));
    return text.append("\", mask=").append(std::to_string(mask)).append("]");
}

const OpCode* AssemblerTables::findOpCode(std::string_view name) {
    return find(OPMAP, name);
}
const Register* AssemblerTables::findRegister(std::string_view name) {
    return find(REGMAP, name);
}
const Sampler* AssemblerTables::findSampler(std::string_view name) {
    return find(SAMPLEMAP, name);
}

}  // namespace shader::utils
