#include <gtest/gtest.h>

#include "GlslValidator.h"
#include "host/gpu/GpuProgramTranslator.h"
#include "prism/display/QuadBatchPrograms.h"
#include "shader/utils/ShaderAssembler.h"

using prism::display::QuadBatchPrograms;

// The framework registers these on its first context: every one must translate, and the reference
// compiler must accept every translation. The texts come from the framework itself, so a change to a
// batch program is checked here the day it is made.
TEST(GpuProgramTranslator, TheFrameworkBatchProgramsAllTranslateToValidGlsl) {
    shader::utils::ShaderAssembler assembler;
    std::vector<std::pair<std::string, const char*>> sources;
    for (const QuadBatchPrograms::Text& text : QuadBatchPrograms::texts()) {
        const std::vector<std::uint8_t> vertexBytes = assembler.assemble(shader::utils::ShaderAssembler::VERTEX, text.vertex);
        ASSERT_EQ(assembler.error(), "") << text.name;
        const std::vector<std::uint8_t> fragmentBytes =
            assembler.assemble(shader::utils::ShaderAssembler::FRAGMENT, text.fragment);
        ASSERT_EQ(assembler.error(), "") << text.name;
        const auto program = host::GpuProgramTranslator::translate(vertexBytes, fragmentBytes);
        sources.emplace_back(program.vertexSource, ".vert");
        sources.emplace_back(program.fragmentSource, ".frag");
    }
    EXPECT_EQ(sources.size(), 2u * QuadBatchPrograms::COUNT);
    EXPECT_EQ(gpu_test::glslangErrors(sources), "");
}
