#pragma once
#include <cstdint>
#include <memory>

#include "host/files/ByteArray.h"
#include "host/gpu/GpuEnums.h"

namespace prism::textures {

// The header of a TXC container, read once, with the container's bytes kept beside it so that a
// texture can upload them again after the device context was lost. The whole container is checked
// on the way in (the device's own reader), so a record that exists is one the device accepts.
class TxcData {
public:
    // ArgumentError "Invalid TXC data" unless the bytes start with "TXC"; Error "Invalid TXC format"
    // for a format code outside 0..5; the device reader's ArgumentError naming the defect for a size
    // beyond the device maximum, a level count that does not fit the size, or levels cut short.
    explicit TxcData(host::ByteArray data);

    host::GpuTextureFormat format() const noexcept { return mFormat; }
    std::int32_t width() const noexcept { return mWidth; }
    std::int32_t height() const noexcept { return mHeight; }
    std::int32_t numTextures() const noexcept { return mNumTextures; }
    const host::ByteArray& data() const noexcept { return *mData; }

private:
    host::GpuTextureFormat mFormat;
    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    std::int32_t mNumTextures = 0;
    // Shared: copies of a record (kept for restoration) do not copy the pixels.
    std::shared_ptr<const host::ByteArray> mData;
};

}  // namespace prism::textures
