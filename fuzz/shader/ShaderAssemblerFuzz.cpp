// Shader assembly source from outside: no input may crash or hang the assembler, and every result keeps
// its contract (bytes and no error, or an error with its line and no bytes).
//
// Input: one control byte, then the source text. Control bits 0-1 pick the mode (0 vertex, 1 fragment,
// else an invalid mode), bit 2 turns on debugging and bit 3 verbose tracing, so the corpus stays
// readable: "0..." is a vertex program, "1..." a fragment one, "<..." a traced vertex program.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/core/Trace.h"
#include "host/gpu/ProgramBytecode.h"
#include "shader/utils/ShaderAssembler.h"

namespace {

using shader::utils::ShaderAssembler;
namespace bytecode = host::bytecode;

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t control = data[0];
    const std::string_view modes[] = {ShaderAssembler::VERTEX, ShaderAssembler::FRAGMENT, "pixel", ""};
    const std::string_view mode = modes[control & 3];
    const std::string_view source(reinterpret_cast<const char*>(data + 1), size - 1);

    host::ScopedTraceCapture quiet;
    ShaderAssembler assembler((control & 4) != 0);
    assembler.verbose = (control & 8) != 0;
    const auto& bytes = assembler.assemble(mode, source);

    if (assembler.error().empty()) {
        require(mode == ShaderAssembler::VERTEX || mode == ShaderAssembler::FRAGMENT);
        require(bytes.size() >= host::bytecode::HEADER_SIZE);
        require((bytes.size() - host::bytecode::HEADER_SIZE) % host::bytecode::TOKEN_SIZE == 0);
        require((bytes.size() - host::bytecode::HEADER_SIZE) / host::bytecode::TOKEN_SIZE <= host::bytecode::MAX_INSTRUCTIONS);
        require(bytes[0] == host::bytecode::FORMAT_TAG && bytes[5] == host::bytecode::PROGRAM_TYPE_TAG);
    } else {
        require(bytes.empty());
        require(assembler.error().find("\n  at line ") != std::string::npos);
        require(std::find(quiet.lines().begin(), quiet.lines().end(), assembler.error()) !=
                quiet.lines().end());
    }
    return 0;
}
