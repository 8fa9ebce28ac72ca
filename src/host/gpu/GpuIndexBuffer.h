#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "host/gpu/GpuResource.h"

namespace host {

// 32-bit triangle indices. A copy stays on the CPU so that a draw can prove every index it uses
// names an existing vertex before the GPU reads it.
class GpuIndexBuffer final : public GpuResource {
public:
    GpuIndexBuffer(GpuObjectKey, GpuContext& context, GpuHandle handle, int numIndices);

    int numIndices() const { return static_cast<int>(mIndices.size()); }

    // Replaces indices [startOffset, startOffset + count) with the first `count` values of `data`.
    void uploadFromVector(std::span<const std::uint32_t> data, int startOffset, int count);

    // The largest index in [first, first + count) (0 for an empty range); the last answer is cached
    // because a batch draws the same range frame after frame.
    std::uint32_t maxIndex(int first, int count) const;

private:
    std::vector<std::uint32_t> mIndices;
    mutable int mCachedFirst = -1;
    mutable int mCachedCount = -1;
    mutable std::uint32_t mCachedMax = 0;
};

}  // namespace host
