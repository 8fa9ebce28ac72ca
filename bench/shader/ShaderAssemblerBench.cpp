// Start-up cost of the framework's shaders: every program text is assembled when the first context
// arrives, and again after every context loss.
#include <string>

#include <benchmark/benchmark.h>

#include "prism/display/QuadBatchPrograms.h"
#include "shader/utils/ShaderAssembler.h"

using shader::utils::ShaderAssembler;

namespace {

void BM_AssembleQuadBatchPrograms(benchmark::State& state) {
    const std::vector<prism::display::QuadBatchPrograms::Text> programs = prism::display::QuadBatchPrograms::texts();
    ShaderAssembler assembler;
    for (auto _ : state) {
        for (const auto& program : programs) {
            benchmark::DoNotOptimize(assembler.assemble(ShaderAssembler::VERTEX, program.vertex).data());
            benchmark::DoNotOptimize(assembler.assemble(ShaderAssembler::FRAGMENT, program.fragment).data());
        }
    }
    if (!assembler.error().empty()) state.SkipWithError(assembler.error().c_str());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(programs.size() * 2));
    state.counters["programs"] = static_cast<double>(programs.size() * 2);
}
BENCHMARK(BM_AssembleQuadBatchPrograms)->Unit(benchmark::kMicrosecond);

// The per-instruction cost at the size limit, with relative addressing and swizzles on every line.
void BM_AssembleLongestProgram(benchmark::State& state) {
    std::string source;
    for (int i = 0; i < ShaderAssembler::MAX_OPCODES; ++i)
        source += "add vt1.xyz, vc[va0.x+12].zyxw, vt2.wzyx\n";
    ShaderAssembler assembler;
    for (auto _ : state) benchmark::DoNotOptimize(assembler.assemble(ShaderAssembler::VERTEX, source).data());
    if (!assembler.error().empty()) state.SkipWithError(assembler.error().c_str());
    state.SetItemsProcessed(state.iterations() * ShaderAssembler::MAX_OPCODES);
}
BENCHMARK(BM_AssembleLongestProgram)->Unit(benchmark::kMicrosecond);

}  // namespace
