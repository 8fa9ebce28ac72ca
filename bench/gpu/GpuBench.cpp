// Start-up cost of the device's program path (the framework registers 73 programs on its first context)
// and the per-draw cost of validation.
#include <array>

#include <benchmark/benchmark.h>

#include "host/core/Scheduler.h"
#include "host/gpu/GpuProgramTranslator.h"
#include "host/gpu/GpuSurface.h"
#include "host/gpu/RecordingGpuBackend.h"
#include "host/gpu/gles/EglSurfacelessHost.h"
#include "prism/display/QuadBatchPrograms.h"
#include "shader/utils/ShaderAssembler.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::vector<std::pair<Bytes, Bytes>>& batchPrograms() {
    static const auto programs = [] {
        shader::utils::ShaderAssembler assembler;
        std::vector<std::pair<Bytes, Bytes>> out;
        for (const auto& text : prism::display::QuadBatchPrograms::texts()) {
            Bytes v = assembler.assemble(shader::utils::ShaderAssembler::VERTEX, text.vertex);
            out.emplace_back(std::move(v), assembler.assemble(shader::utils::ShaderAssembler::FRAGMENT, text.fragment));
        }
        return out;
    }();
    return programs;
}

host::Ref<host::GpuSurface> deliveredSurface(host::GpuBackendFactory factory) {
    auto surface = host::make<host::GpuSurface>(std::move(factory));
    surface->requestGpuContext();
    host::Scheduler::main().runDue(0);
    return surface;
}

void BM_Translate73Programs(benchmark::State& state) {
    const auto& programs = batchPrograms();
    for (auto _ : state)
        for (const auto& [vertex, fragment] : programs)
            benchmark::DoNotOptimize(host::GpuProgramTranslator::translate(vertex, fragment));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(programs.size()));
}
BENCHMARK(BM_Translate73Programs);

// A fresh GL context each time: upload all 73 programs and draw once with each, which compiles and
// links them. This is what the first frame pays.
void BM_GlesFirstDrawWith73Programs(benchmark::State& state) {
    for (auto _ : state) {
        auto surface = deliveredSurface(host::EglSurfacelessHost::backendFactory());
        host::GpuContext& context = *surface->gpuContext();
        context.configureBackBuffer(32, 32, 0, false);
        auto vertices = context.createVertexBuffer(4, 8);
        auto indices = context.createIndexBuffer(6);
        indices->uploadFromVector(std::array<std::uint32_t, 6>{0, 1, 2, 1, 3, 2}, 0, 6);
        auto texture = context.createTexture(4, 4, host::GpuTextureFormat::Bgra, false);
        for (int a = 0; a < 3; ++a) context.setVertexBufferAt(a, vertices, 0, host::GpuVertexFormat::Float2);
        context.setTextureAt(0, texture);
        for (const auto& [vertex, fragment] : batchPrograms()) {
            auto program = context.createProgram();
            program->upload(vertex, fragment);
            context.setProgram(program);
            context.drawTriangles(indices);
        }
        context.readBackBuffer();  // waits for the GPU
    }
}
BENCHMARK(BM_GlesFirstDrawWith73Programs)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a draw call costs on top of the device's own work: validation plus the recording device's one
// log line (an upper bound of the validation alone).
void BM_DrawTrianglesRecording(benchmark::State& state) {
    auto log = std::make_shared<host::GpuCallLog>();
    auto surface = deliveredSurface(host::RecordingGpuBackend::factory(log));
    host::GpuContext& context = *surface->gpuContext();
    context.configureBackBuffer(32, 32, 0, false);
    auto vertices = context.createVertexBuffer(4096, 8);
    auto indices = context.createIndexBuffer(6144);
    std::vector<std::uint32_t> quadIndices(6144);
    for (std::uint32_t q = 0; q < 1024; ++q)
        for (std::uint32_t i = 0; i < 6; ++i) quadIndices[q * 6 + i] = q * 4 + std::array<std::uint32_t, 6>{0, 1, 2, 1, 3, 2}[i];
    indices->uploadFromVector(quadIndices, 0, 6144);
    auto program = context.createProgram();
    program->upload(batchPrograms()[0].first, batchPrograms()[0].second);
    context.setProgram(program);
    context.setVertexBufferAt(0, vertices, 0, host::GpuVertexFormat::Float2);
    context.setVertexBufferAt(1, vertices, 2, host::GpuVertexFormat::Float4);
    std::size_t draws = 0;
    for (auto _ : state) {
        context.drawTriangles(indices, 0, 2048);
        if (++draws % 4096 == 0) log->clear();
    }
}
BENCHMARK(BM_DrawTrianglesRecording);

}  // namespace
