/*
 * Holds the translation of a program pair and shares it with the device backend, replacing it
 * whole on each upload.
 */
#include "host/gpu/GpuProgram.h"

#include "host/gpu/GpuProgramTranslator.h"

namespace host {

GpuProgram::GpuProgram(GpuObjectKey, GpuContext& context, GpuHandle handle)
    : GpuResource(context, GpuResourceKind::Program, handle) {}

void GpuProgram::upload(std::span<const std::uint8_t> vertexProgram, std::span<const std::uint8_t> fragmentProgram) {
    GpuBackend& backend = device("GpuProgram.upload");
    mTranslated.reset();
    auto translated = std::make_shared<const GpuTranslatedProgram>(
        GpuProgramTranslator::translate(vertexProgram, fragmentProgram));
    // The member is set only after this call returns, so a throw here leaves it null.
    backend.uploadProgram(handle(), translated);
    mTranslated = std::move(translated);
}

}  // namespace host
