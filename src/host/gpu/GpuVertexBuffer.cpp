/*
 * Checks a vertex range against the buffer's capacity and the supplied floats, then forwards
 * exactly that range to the backend.
 */
#include "host/gpu/GpuVertexBuffer.h"

#include "host/core/Error.h"

namespace host {

GpuVertexBuffer::GpuVertexBuffer(GpuObjectKey, GpuContext& context, GpuHandle handle, int numVertices,
                                 int data32PerVertex)
    : GpuResource(context, GpuResourceKind::VertexBuffer, handle),
      mNumVertices(numVertices),
      mData32PerVertex(data32PerVertex) {}

void GpuVertexBuffer::uploadFromVector(std::span<const float> data, int startVertex, int numVertices) {
    GpuBackend& backend = device("GpuVertexBuffer.uploadFromVector");
    // Subtracting avoids overflow in startVertex + numVertices. With 100 vertices and a start of
    // 90, a count of 20 exceeds the 10 left and throws; a start past the end leaves a negative
    // remainder, so even a count of 0 fails.
    if (startVertex < 0 || numVertices < 0 || numVertices > mNumVertices - startVertex)
        throw RangeError("GpuVertexBuffer.uploadFromVector: vertices " + std::to_string(startVertex) + " + " +
                         std::to_string(numVertices) + " do not fit the buffer of " + std::to_string(mNumVertices));
    const std::size_t values = static_cast<std::size_t>(numVertices) * static_cast<std::size_t>(mData32PerVertex);
    if (data.size() < values)
        throw RangeError("GpuVertexBuffer.uploadFromVector: " + std::to_string(data.size()) +
                         " values are fewer than the " + std::to_string(values) + " needed");
    // Surplus values in `data` are cut off here.
    backend.uploadVertexBuffer(handle(), data.first(values), startVertex, numVertices);
}

}  // namespace host
