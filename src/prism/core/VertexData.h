#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/core/Ref.h"
#include "host/geom/Matrix.h"
#include "host/geom/Point.h"
#include "host/geom/Rectangle.h"

namespace prism::core {

// The corners of quads, eight numbers per vertex in exactly the order the vertex buffer receives them:
// position x, y; colour r, g, b, a; texture coordinates u, v. The numbers are 32-bit floats, so the
// vector is the upload image itself.
//
// Colours are 0xRRGGBB with alpha apart; when premultipliedAlpha is set, r, g and b are stored
// multiplied by a, and every colour or alpha access converts. Colours read back are rounded to the
// nearest channel value, so a colour written at any alpha reads back as written.
//
// The vertex count changes only through setNumVertices and append: an index or run outside the
// vertices raises RangeError instead of growing or overrunning the data.
class VertexData {
public:
    static constexpr int ELEMENTS_PER_VERTEX = 8;
    static constexpr int POSITION_OFFSET = 0;
    static constexpr int COLOR_OFFSET = 2;
    static constexpr int ALPHA_OFFSET = COLOR_OFFSET + 3;
    static constexpr int TEXCOORD_OFFSET = 6;
    // Premultiplied alpha never goes below this, so the colour stays readable.
    static constexpr float MIN_PREMULTIPLIED_ALPHA = 0.001f;

    explicit VertexData(std::int32_t numVertices, bool premultipliedAlpha = false);

    // numVertices -1 (or too many) means up to the last vertex.
    VertexData clone(std::int32_t vertexID = 0, std::int32_t numVertices = -1) const;
    // Copies the elements as they are (no alpha conversion) into target's existing vertices.
    void copyTo(VertexData& targetData, std::int32_t targetVertexID = 0, std::int32_t vertexID = 0,
                std::int32_t numVertices = -1) const;
    void append(const VertexData& data);

    void setPosition(std::int32_t vertexID, double x, double y);
    host::geom::Point& getPosition(std::int32_t vertexID, host::geom::Point& position) const;
    void setColor(std::int32_t vertexID, std::uint32_t color);
    std::uint32_t getColor(std::int32_t vertexID) const;
    // Premultiplied: below MIN_PREMULTIPLIED_ALPHA stores that, and the colour is premultiplied anew.
    void setAlpha(std::int32_t vertexID, double alpha);
    double getAlpha(std::int32_t vertexID) const;
    void setTexCoords(std::int32_t vertexID, double u, double v);
    host::geom::Point& getTexCoords(std::int32_t vertexID, host::geom::Point& texCoords) const;

    // Copies a run into another data's existing vertices with the positions transformed on the way (the
    // sums of transformVertex); colours and texture coordinates go as they are. Inline, with fixed-size
    // code and one range test for a quad copied into another data: the batches add every object of a
    // frame that way.
    void copyTransformedTo(VertexData& targetData, std::int32_t targetVertexID, const host::geom::Matrix& matrix,
                           std::int32_t vertexID = 0, std::int32_t numVertices = -1) const {
        constexpr std::int32_t kQuad = 4;
        if (numVertices == kQuad && &targetData != this && vertexID >= 0 && vertexID <= mNumVertices - kQuad &&
            targetVertexID >= 0 && targetVertexID <= targetData.mNumVertices - kQuad) {
            float* target = targetData.mRawData.data() + static_cast<std::size_t>(targetVertexID) * ELEMENTS_PER_VERTEX;
            std::memcpy(target, mRawData.data() + static_cast<std::size_t>(vertexID) * ELEMENTS_PER_VERTEX,
                        kQuad * ELEMENTS_PER_VERTEX * sizeof(float));
            transformPositions(target, kQuad, matrix);
        } else {
            copyTransformedRun(targetData, targetVertexID, matrix, vertexID, numVertices);
        }
    }
    void translateVertex(std::int32_t vertexID, double deltaX, double deltaY);
    void transformVertex(std::int32_t vertexID, const host::geom::Matrix& matrix, std::int32_t numVertices = 1);
    void setUniformColor(std::uint32_t color);
    void setUniformAlpha(double alpha);
    // Multiplies the alpha of a run; a factor of exactly 1 leaves everything as it is.
    void scaleAlpha(std::int32_t vertexID, double alpha, std::int32_t numVertices = 1);

    // Bounds of the positions, transformed first when a matrix is given. Over no vertices: x and y are
    // the largest double and the sizes negative infinity.
    host::geom::Rectangle getBounds(const host::geom::Matrix* transformationMatrix = nullptr,
                                    std::int32_t vertexID = 0, std::int32_t numVertices = -1) const;
    host::geom::Rectangle& getBounds(const host::geom::Matrix* transformationMatrix, std::int32_t vertexID,
                                     std::int32_t numVertices, host::geom::Rectangle& resultRect) const;

    // True when any stored colour or alpha element is not exactly 1.
    bool tinted() const noexcept;

    bool premultipliedAlpha() const noexcept { return mPremultipliedAlpha; }
    // With updateData the stored colours are converted; without, only their meaning changes.
    void setPremultipliedAlpha(bool value, bool updateData = true);

    std::int32_t numVertices() const noexcept { return mNumVertices; }
    // New vertices are at (0, 0), black, alpha 1, texture coordinates (0, 0); existing ones stay.
    void setNumVertices(std::int32_t value);

    // The live elements, for upload.
    const std::vector<float>& rawData() const noexcept { return mRawData; }

private:
    // The first element of the vertex; RangeError unless the run of `count` vertices from it exists.
    std::size_t offset(std::int32_t vertexID, std::int32_t count = 1) const {
        const std::int64_t end = static_cast<std::int64_t>(vertexID) + count;
        if (vertexID < 0 || count < 0 || end > mNumVertices) throwOutOfRange(vertexID, count);
        return static_cast<std::size_t>(vertexID) * ELEMENTS_PER_VERTEX;
    }
    [[noreturn]] void throwOutOfRange(std::int32_t vertexID, std::int32_t count) const;
    // The two elements of a position or texture coordinates.
    void writePair(std::int32_t vertexID, int field, double first, double second);
    host::geom::Point& readPair(std::int32_t vertexID, int field, host::geom::Point& result) const;
    std::int32_t clampCount(std::int32_t vertexID, std::int32_t numVertices) const noexcept;
    // copyTransformedTo for any run, range-checked; source and target may be the same data, overlapping.
    void copyTransformedRun(VertexData& targetData, std::int32_t targetVertexID, const host::geom::Matrix& matrix,
                            std::int32_t vertexID, std::int32_t numVertices) const;
    // The positions of `count` vertices just copied to `target`, transformed where they are.
    [[gnu::always_inline]] static void transformPositions(float* target, std::int32_t count,
                                                          const host::geom::Matrix& matrix) noexcept {
        // Most objects are only moved: a translation leaves the products out, and the sums stay the same
        // (x times 1 plus y times 0 is x). The linear part is compared as bits, without a test per
        // element: a -0 takes the products, which give the same positions up to the sign of a zero.
        using Bits = std::uint64_t;
        constexpr Bits one = std::bit_cast<Bits>(1.0);
        if (((std::bit_cast<Bits>(matrix.a) ^ one) | std::bit_cast<Bits>(matrix.b) | std::bit_cast<Bits>(matrix.c) |
             (std::bit_cast<Bits>(matrix.d) ^ one)) == 0) {
            for (std::int32_t i = 0; i < count; ++i) {
                float* position = target + i * ELEMENTS_PER_VERTEX + POSITION_OFFSET;
                position[0] = static_cast<float>(position[0] + matrix.tx);
                position[1] = static_cast<float>(position[1] + matrix.ty);
            }
            return;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            float* position = target + i * ELEMENTS_PER_VERTEX + POSITION_OFFSET;
            const double x = position[0];
            const double y = position[1];
            position[0] = static_cast<float>((matrix.a * x + matrix.c * y) + matrix.tx);
            position[1] = static_cast<float>((matrix.d * y + matrix.b * x) + matrix.ty);
        }
    }
    std::uint32_t readColor(std::size_t colorOffset) const noexcept;
    void writeColor(std::size_t colorOffset, std::uint32_t color) noexcept;

    std::vector<float> mRawData;
    bool mPremultipliedAlpha;
    std::int32_t mNumVertices = 0;
};

}  // namespace prism::core
