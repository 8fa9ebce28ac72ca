/*
 * Decodes both programs, checks that they fit together, and gathers the GLSL sources with the
 * register and sampler facts that go with them. Each stage must decode on its own before the
 * varyings are compared. Sampler units are assigned after that, because the fragment writer takes
 * the finished list.
 */
#include "host/gpu/GpuProgramTranslator.h"

#include "host/gpu/GlslWriter.h"
#include "host/gpu/GpuProgramDecoder.h"

namespace host {

namespace bc = host::bytecode;

namespace {

// Gives each distinct (sampler, word) pair its own unit and refuses a sampler used with two dimensions.
std::vector<GpuSamplerUnit> assignUnits(const GpuDecodedProgram& fragment, GpuTranslatedProgram& result) {
    std::vector<GpuSamplerUnit> units;
    std::uint8_t twoD = 0;
    for (const GpuInstruction& ins : fragment.instructions) {
        if (!ins.hasSampler) continue;
        const GpuSamplerOperand& s = ins.sampler;
        const auto bit = static_cast<std::uint8_t>(1u << s.number);
        const bool cube = bc::samplerField(s.word, bc::SAMPLER_DIM_SHIFT) ==
                          static_cast<std::uint32_t>(bc::SamplerDimension::Cube);
        (cube ? result.cubeSamplers : twoD) |= bit;
        // The bit was just added to one of the masks, so finding it in both means that an earlier
        // tex used this sampler with the other dimension.
        if (result.cubeSamplers & twoD & bit)
            GpuProgramDecoder::reject(GpuProgramType::Fragment,
                                      "sampler fs" + std::to_string(s.number) + " is used as both 2d and cube");
        result.samplersRead |= bit;
        bool known = false;
        for (const GpuSamplerUnit& u : units) known |= u.sampler == s.number && u.word == s.word;
        if (known) continue;
        // Only a pair not seen before gets here, so repeats cost nothing; the sixteenth pair still
        // fits and the seventeenth is refused.
        if (units.size() == GpuProgramTranslator::MAX_SAMPLER_UNITS)
            GpuProgramDecoder::reject(GpuProgramType::Fragment,
                                      "more than " + std::to_string(GpuProgramTranslator::MAX_SAMPLER_UNITS) +
                                          " distinct sampler states");
        units.push_back({s.number, s.word});
    }
    return units;
}

}  // namespace

GpuTranslatedProgram GpuProgramTranslator::translate(std::span<const std::uint8_t> vertexBytes,
                                                     std::span<const std::uint8_t> fragmentBytes) {
    const GpuDecodedProgram vertex = GpuProgramDecoder::decode(vertexBytes, GpuProgramType::Vertex);
    const GpuDecodedProgram fragment = GpuProgramDecoder::decode(fragmentBytes, GpuProgramType::Fragment);
    // If the fragment program reads v0 and v2 (binary 101) and the vertex program writes only v0
    // (001), then 100 remains and v2 is refused.
    const std::uint8_t unwritten = fragment.varyingsRead & ~vertex.varyingsWritten;
    for (int n = 0; n < 8; ++n)
        if (unwritten >> n & 1)
            GpuProgramDecoder::reject(GpuProgramType::Fragment,
                                      "reads v" + std::to_string(n) + ", which the vertex program never writes");

    GpuTranslatedProgram result;
    // Besides returning the units, this call fills cubeSamplers and samplersRead in `result`.
    result.samplerUnits = assignUnits(fragment, result);
    result.attributesRead = vertex.attributesRead;
    result.vertexConstantsRead = vertex.constantsRead;
    result.fragmentConstantsRead = fragment.constantsRead;
    result.vertexSource = GlslWriter::writeVertex(vertex);
    result.fragmentSource = GlslWriter::writeFragment(fragment, result.samplerUnits);
    return result;
}

}  // namespace host
