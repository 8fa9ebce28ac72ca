#pragma once
// Turns the source text of one shader, in shader assembly, into the program bytes the GPU device takes
// (format: Bytecode.h). Vertex and fragment programs are assembled separately, one call each.
//
// assemble() never throws on bad source: the result is then empty and error() holds the message with
// its line, which is also traced. Lines that are not instructions only trace a warning. The assembler
// checks syntax, register kinds per program type and limits; what a program does with its registers
// (reading outputs, writing constants, ...) is left to the device, which validates the bytes it is given.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shader::utils {

class ShaderAssembler {
public:
    // The two accepted modes.
    static constexpr std::string_view VERTEX = "vertex";
    static constexpr std::string_view FRAGMENT = "fragment";

    static constexpr int MAX_NESTING = 4;
    static constexpr int MAX_OPCODES = 256;

    // `debugging` traces every table lookup and a dump of the produced bytes.
    explicit ShaderAssembler(bool debugging = false) : mDebugEnabled(debugging) {}

    // The returned buffer is bytecode(): it stays valid, and unchanged, until the next call.
    const std::vector<std::uint8_t>& assemble(std::string_view mode, std::string_view source);

    const std::string& error() const { return mError; }
    const std::vector<std::uint8_t>& bytecode() const { return mBytecode; }

    // Traces each step of the encoding and the time an assembly took.
    bool verbose = false;

private:
    std::vector<std::uint8_t> mBytecode;
    std::string mError;
    bool mDebugEnabled;
};

}  // namespace shader::utils
