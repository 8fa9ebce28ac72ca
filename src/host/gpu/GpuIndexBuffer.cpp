/*
 * Keeps a copy of the indices beside the device's buffer, so the largest index of a range is found
 * without reading the device back. Uploads write both and drop the remembered maximum, which
 * maxIndex keeps for its last range.
 */
#include "host/gpu/GpuIndexBuffer.h"

#include <algorithm>

#include "host/core/Error.h"

namespace host {

GpuIndexBuffer::GpuIndexBuffer(GpuObjectKey, GpuContext& context, GpuHandle handle, int numIndices)
    : GpuResource(context, GpuResourceKind::IndexBuffer, handle), mIndices(static_cast<std::size_t>(numIndices), 0) {}

void GpuIndexBuffer::uploadFromVector(std::span<const std::uint32_t> data, int startOffset, int count) {
    GpuBackend& backend = device("GpuIndexBuffer.uploadFromVector");
    // Subtracting avoids overflow in the sum: with 6 indices and offset 4, a count of 3 exceeds 2
    // and is refused.
    if (startOffset < 0 || count < 0 || count > numIndices() - startOffset)
        throw RangeError("GpuIndexBuffer.uploadFromVector: indices " + std::to_string(startOffset) + " + " +
                         std::to_string(count) + " do not fit the buffer of " + std::to_string(numIndices()));
    if (data.size() < static_cast<std::size_t>(count))
        throw RangeError("GpuIndexBuffer.uploadFromVector: " + std::to_string(data.size()) +
                         " values are fewer than the " + std::to_string(count) + " needed");
    const auto values = data.first(static_cast<std::size_t>(count));
    std::copy(values.begin(), values.end(), mIndices.begin() + startOffset);
    // No valid first is negative, so the next maxIndex scans again.
    mCachedFirst = -1;
    backend.uploadIndexBuffer(handle(), values, startOffset);
}

// The range must already lie inside the buffer; an empty one gives 0.
std::uint32_t GpuIndexBuffer::maxIndex(int first, int count) const {
    if (first != mCachedFirst || count != mCachedCount) {
        const auto begin = mIndices.begin() + first;
        mCachedMax = count > 0 ? *std::max_element(begin, begin + count) : 0;
        mCachedFirst = first;
        mCachedCount = count;
    }
    return mCachedMax;
}

}  // namespace host
