#pragma once
// The shader program byte format the GPU device accepts; the shader assembler writes it.
// It belongs to the device (the lower layer): header-only and dependency-free.
//
// Layout (all multi-byte values little-endian):
//   header, 7 bytes:   FORMAT_TAG, FORMAT_VERSION (u32), PROGRAM_TYPE_TAG, ProgramType (u8)
//   token, 24 bytes:   Opcode (u32) | destination (4) | source 1 (8) | source 2 or sampler (8)
// An opcode without a destination leaves the destination field zero; fields no operand fills are zero.
//   destination:       register number (u16), write mask (u8, WRITE_X..WRITE_W), RegisterType (u8)
//   source:            register number (u16; with relative addressing the index register's number),
//                      index offset (u8), swizzle (u8: four 2-bit components, first in bits 0-1),
//                      RegisterType (u8), index RegisterType (u8),
//                      u16: RELATIVE + index component (0 x .. 3 w) when relative, else 0
//   sampler:           register number (u16), LOD bias x 8 (s8), 0 (u8), sampler word (u32)
// The sampler word holds SAMPLER_WORD_TAG in bits 0-3 and six 4-bit fields at the SAMPLER_*_SHIFT
// positions; SamplerSpecial values are bits that combine, every other field holds one value.
#include <cstddef>
#include <cstdint>

namespace host::bytecode {

inline constexpr std::uint8_t FORMAT_TAG = 0xa0;
inline constexpr std::uint32_t FORMAT_VERSION = 1;
inline constexpr std::uint8_t PROGRAM_TYPE_TAG = 0xa1;

enum class ProgramType : std::uint8_t { Vertex = 0, Fragment = 1 };

inline constexpr std::size_t HEADER_SIZE = 7;
inline constexpr std::size_t TOKEN_SIZE = 24;
inline constexpr std::size_t DESTINATION_OFFSET = 4;  // within a token
inline constexpr std::size_t SOURCE1_OFFSET = 8;
inline constexpr std::size_t SOURCE2_OFFSET = 16;
inline constexpr std::size_t DESTINATION_SIZE = 4;
inline constexpr std::size_t SOURCE_SIZE = 8;

inline constexpr std::size_t MAX_INSTRUCTIONS = 256;

enum class Opcode : std::uint32_t {
    Mov = 0x00,
    Add = 0x01,
    Sub = 0x02,
    Mul = 0x03,
    Div = 0x04,
    Rcp = 0x05,
    Min = 0x06,
    Max = 0x07,
    Frc = 0x08,
    Sqt = 0x09,
    Rsq = 0x0a,
    Pow = 0x0b,
    Log = 0x0c,
    Exp = 0x0d,
    Nrm = 0x0e,
    Sin = 0x0f,
    Cos = 0x10,
    Crs = 0x11,
    Dp3 = 0x12,
    Dp4 = 0x13,
    Abs = 0x14,
    Neg = 0x15,
    Sat = 0x16,
    M33 = 0x17,
    M44 = 0x18,
    M34 = 0x19,
    Ifz = 0x1a,
    Inz = 0x1b,
    Ife = 0x1c,
    Ine = 0x1d,
    Ifg = 0x1e,
    Ifl = 0x1f,
    Ieg = 0x20,
    Iel = 0x21,
    Els = 0x22,
    Eif = 0x23,
    Rep = 0x24,
    Erp = 0x25,
    Brk = 0x26,
    Kil = 0x27,
    Tex = 0x28,
    Sge = 0x29,
    Slt = 0x2a,
    Sgn = 0x2b,
    Seq = 0x2c,
    Sne = 0x2d,
};

// Constants, temporaries and outputs share their codes between the two program types; attributes exist
// only in vertex programs and samplers only in fragment programs.
enum class RegisterType : std::uint8_t {
    Attribute = 0,
    Constant = 1,
    Temporary = 2,
    Output = 3,
    Varying = 4,
    Sampler = 5,
};

// Register counts per kind and program type (numbers run from 0 to count - 1).
inline constexpr std::uint32_t VERTEX_ATTRIBUTES = 8;
inline constexpr std::uint32_t VERTEX_CONSTANTS = 128;
inline constexpr std::uint32_t VERTEX_TEMPORARIES = 8;
inline constexpr std::uint32_t FRAGMENT_CONSTANTS = 28;
inline constexpr std::uint32_t FRAGMENT_TEMPORARIES = 8;
inline constexpr std::uint32_t VARYINGS = 8;
inline constexpr std::uint32_t SAMPLERS = 8;
inline constexpr std::uint32_t OUTPUTS = 1;

inline constexpr std::uint8_t WRITE_X = 1, WRITE_Y = 2, WRITE_Z = 4, WRITE_W = 8;
inline constexpr std::uint8_t WRITE_ALL = 0x0f;
inline constexpr std::uint8_t SWIZZLE_IDENTITY = 0xe4;  // x, y, z, w
inline constexpr std::uint16_t RELATIVE = 0x8000;

inline constexpr std::uint32_t SAMPLER_WORD_TAG = 5;
inline constexpr std::uint32_t SAMPLER_FIELD_MASK = 0xf;
inline constexpr std::uint32_t SAMPLER_TYPE_SHIFT = 8;
inline constexpr std::uint32_t SAMPLER_DIM_SHIFT = 12;
inline constexpr std::uint32_t SAMPLER_SPECIAL_SHIFT = 16;
inline constexpr std::uint32_t SAMPLER_REPEAT_SHIFT = 20;
inline constexpr std::uint32_t SAMPLER_MIPMAP_SHIFT = 24;
inline constexpr std::uint32_t SAMPLER_FILTER_SHIFT = 28;

enum class SamplerFormat : std::uint32_t { Rgba = 0, Dxt1 = 1, Dxt5 = 2 };
enum class SamplerDimension : std::uint32_t { TwoD = 0, Cube = 1, ThreeD = 2 };
enum class SamplerSpecial : std::uint32_t { Centroid = 1, Single = 2, Depth = 4 };
enum class SamplerWrap : std::uint32_t { Clamp = 0, Repeat = 1 };
enum class SamplerMipmap : std::uint32_t { None = 0, Nearest = 1, Linear = 2 };
enum class SamplerFilter : std::uint32_t { Nearest = 0, Linear = 1 };

// The 4-bit field of a sampler word at `shift`.
constexpr std::uint32_t samplerField(std::uint32_t word, std::uint32_t shift) {
    return (word >> shift) & SAMPLER_FIELD_MASK;
}

}  // namespace host::bytecode
