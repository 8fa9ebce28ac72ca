#pragma once
#include <span>

#include "host/gpu/GpuResource.h"

namespace host {

// Vertices of `data32PerVertex` floats each, the exact image the vertex stage reads.
class GpuVertexBuffer final : public GpuResource {
public:
    GpuVertexBuffer(GpuObjectKey, GpuContext& context, GpuHandle handle, int numVertices, int data32PerVertex);

    int numVertices() const { return mNumVertices; }
    int data32PerVertex() const { return mData32PerVertex; }

    // Replaces vertices [startVertex, startVertex + numVertices) with the first numVertices x
    // data32PerVertex values of `data`. RangeError when either range does not fit.
    void uploadFromVector(std::span<const float> data, int startVertex, int numVertices);

private:
    int mNumVertices;
    int mData32PerVertex;
};

}  // namespace host
