#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "host/gpu/GpuResource.h"
#include "host/gpu/GpuTranslatedProgram.h"

namespace host {

// A vertex and fragment program pair. upload() validates and translates the bytes at once; the GL
// device compiles and links the translation lazily, at first use, once per context.
class GpuProgram final : public GpuResource {
public:
    GpuProgram(GpuObjectKey, GpuContext& context, GpuHandle handle);

    // Raises PlatformError naming the stage, the token and the rule for invalid bytes; the program
    // then holds nothing until a later upload succeeds.
    void upload(std::span<const std::uint8_t> vertexProgram, std::span<const std::uint8_t> fragmentProgram);

    // Null until an upload succeeded.
    const GpuTranslatedProgram* translated() const { return mTranslated.get(); }

private:
    std::shared_ptr<const GpuTranslatedProgram> mTranslated;
};

}  // namespace host
