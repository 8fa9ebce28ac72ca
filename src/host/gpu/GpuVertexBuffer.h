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
    // An upload from vertex 0 starts the contents anew, as a per-frame upload of the used vertices does:
    // the vertices after the uploaded ones are undefined until uploaded again, so the GL device can hand
    // the driver fresh storage instead of waiting for the last draw from the old one.
    void uploadFromVector(std::span<const float> data, int startVertex, int numVertices);

private:
    int mNumVertices;
    int mData32PerVertex;
};

}  // namespace host
