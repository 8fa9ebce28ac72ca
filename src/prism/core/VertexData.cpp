/*
 * Stores vertices as one flat float array, kStride elements each, holding position, colour with
 * alpha, and texture coordinates. Methods turn a vertex number into an array index through
 * offset(), and those taking an optional run length pass it through clampCount() first. Colours
 * come in and go out as 0xRRGGBB but are stored as floats, multiplied by alpha when
 * mPremultipliedAlpha is set; readColor() and writeColor() undo and apply that factor. Code that
 * changes the array's size has to keep mNumVertices in step with it.
 */
#include "prism/core/VertexData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "prism/core/Messages.h"
#include "prism/utils/MatrixUtil.h"

namespace prism::core {

namespace {

constexpr std::size_t kStride = VertexData::ELEMENTS_PER_VERTEX;

// Rounded, not truncated: a float channel divided by its alpha lands a hair below the whole value as
// often as above it, and truncation would then lose one step.
std::uint32_t channelByte(double unit) noexcept {
    // Neither clamped nor masked: the argument has to lie between 0 and 1, or the result spills
    // into the neighbouring channel when readColor() shifts the bytes together.
    return static_cast<std::uint32_t>(host::toInt32(std::round(unit * 255.0)));
}

}  // namespace

VertexData::VertexData(std::int32_t numVertices, bool premultipliedAlpha) : mPremultipliedAlpha(premultipliedAlpha) {
    setNumVertices(numVertices);
}

// The message ends with the first vertex, the run length and the total: vertex 5 with a run of 2
// in data of 4 reads "5 (2 of 4)".
void VertexData::throwOutOfRange(std::int32_t vertexID, std::int32_t count) const {
    throw host::RangeError(std::string(messages::VERTEX_OUT_OF_RANGE) + std::to_string(vertexID) + " (" +
                           std::to_string(count) + " of " + std::to_string(mNumVertices) + ")");
}

// A negative count means "up to the end". With 10 vertices and vertexID 4, counts of -1 and 8 both
// give 6, while 3 stays 3. The sum is made in 64 bits, since a very large count would overflow 32.
// vertexID itself is not checked: 12 of 10 gives -2, which callers pass on to offset() together
// with the ID.
std::int32_t VertexData::clampCount(std::int32_t vertexID, std::int32_t numVertices) const noexcept {
    if (numVertices < 0 || static_cast<std::int64_t>(vertexID) + numVertices > mNumVertices)
        return mNumVertices - vertexID;
    return numVertices;
}

void VertexData::setNumVertices(std::int32_t value) {
    // Checked before anything changes, so a rejected count leaves the data as it was.
    if (value < 0) throw host::RangeError(std::string(messages::NEGATIVE_VERTEX_COUNT) + std::to_string(value));
    // Existing vertices keep their values; new ones get the default vertex.
    static constexpr float kDefaultVertex[kStride] = {0, 0, 0, 0, 0, 1, 0, 0};
    const std::size_t oldSize = mRawData.size();
    mRawData.resize(static_cast<std::size_t>(value) * kStride);
    // The old size is a multiple of kStride, so the remainder gives the element's place within its
    // vertex. When shrinking, the loop does not run and the surplus vertices are simply dropped.
    for (std::size_t i = oldSize; i < mRawData.size(); ++i) mRawData[i] = kDefaultVertex[i % kStride];
    mNumVertices = value;
}

VertexData VertexData::clone(std::int32_t vertexID, std::int32_t numVertices) const {
    const std::int32_t count = clampCount(vertexID, numVertices);
    const std::size_t first = offset(vertexID, count);
    // Starts with no vertices so that no defaults are written just to be replaced. As assign()
    // bypasses setNumVertices(), the count has to be set by hand afterwards.
    VertexData result(0, mPremultipliedAlpha);
    result.mRawData.assign(mRawData.begin() + static_cast<std::ptrdiff_t>(first),
                           mRawData.begin() + static_cast<std::ptrdiff_t>(first + count * kStride));
    result.mNumVertices = count;
    return result;
}

// The target is not enlarged, so it must already have room for the run. Floats are copied as
// stored, without converting colours, so both sides should agree on premultiplied alpha.
void VertexData::copyTo(VertexData& targetData, std::int32_t targetVertexID, std::int32_t vertexID,
                        std::int32_t numVertices) const {
    const std::int32_t count = clampCount(vertexID, numVertices);
    const std::size_t source = offset(vertexID, count);
    const std::size_t target = targetData.offset(targetVertexID, count);
    // memmove: source and target may be the same data, overlapping.
    std::memmove(targetData.mRawData.data() + target, mRawData.data() + source, count * kStride * sizeof(float));
}

// Copies whole vertices first and then transforms the positions in place at the target, so colours
// and texture coordinates arrive unchanged.
void VertexData::copyTransformedRun(VertexData& targetData, std::int32_t targetVertexID,
                                    const host::geom::Matrix& matrix, std::int32_t vertexID,
                                    std::int32_t numVertices) const {
    const std::int32_t count = clampCount(vertexID, numVertices);
    const float* source = mRawData.data() + offset(vertexID, count);
    float* target = targetData.mRawData.data() + targetData.offset(targetVertexID, count);
    std::memmove(target, source, static_cast<std::size_t>(count) * kStride * sizeof(float));
    transformPositions(target, count, matrix);
}

// The added size is read before resizing because data may be this very object: 4 vertices appended
// to themselves grow the array from 32 to 64 floats and fill the second half from the first. The
// alpha mode of data is not compared or converted.
void VertexData::append(const VertexData& data) {
    const std::size_t oldSize = mRawData.size();
    const std::size_t added = data.mRawData.size();
    // Sized first and copied after, so appending data to itself reads the elements as they were.
    mRawData.resize(oldSize + added);
    std::copy_n(data.mRawData.data(), added, mRawData.data() + oldSize);
    mNumVertices += static_cast<std::int32_t>(added / kStride);
}

void VertexData::writePair(std::int32_t vertexID, int field, double first, double second) {
    const std::size_t o = offset(vertexID) + field;
    mRawData[o] = static_cast<float>(first);
    mRawData[o + 1] = static_cast<float>(second);
}

// Fills the caller's point and returns the same reference, so its lifetime is the caller's matter.
host::geom::Point& VertexData::readPair(std::int32_t vertexID, int field, host::geom::Point& result) const {
    const std::size_t o = offset(vertexID) + field;
    result.setTo(mRawData[o], mRawData[o + 1]);
    return result;
}

void VertexData::setPosition(std::int32_t vertexID, double x, double y) { writePair(vertexID, POSITION_OFFSET, x, y); }

host::geom::Point& VertexData::getPosition(std::int32_t vertexID, host::geom::Point& position) const {
    return readPair(vertexID, POSITION_OFFSET, position);
}

// In premultiplied mode the stored alpha is the factor, so it must be in place before the colour
// is written. With alpha 0.5, 0xFF8000 is stored as 0.5, about 0.251 and 0.
void VertexData::writeColor(std::size_t colorOffset, std::uint32_t color) noexcept {
    const double multiplier = mPremultipliedAlpha ? mRawData[colorOffset + 3] : 1.0;
    mRawData[colorOffset] = static_cast<float>(((color >> 16) & 0xFF) / 255.0 * multiplier);
    mRawData[colorOffset + 1] = static_cast<float>(((color >> 8) & 0xFF) / 255.0 * multiplier);
    mRawData[colorOffset + 2] = static_cast<float>((color & 0xFF) / 255.0 * multiplier);
}

std::uint32_t VertexData::readColor(std::size_t colorOffset) const noexcept {
    const double divisor = mPremultipliedAlpha ? mRawData[colorOffset + 3] : 1.0;
    // At zero alpha the original colour is lost and dividing would give no usable number, so black
    // is returned.
    if (divisor == 0) return 0;
    return channelByte(mRawData[colorOffset] / divisor) << 16 | channelByte(mRawData[colorOffset + 1] / divisor) << 8 |
           channelByte(mRawData[colorOffset + 2] / divisor);
}

void VertexData::setColor(std::int32_t vertexID, std::uint32_t color) {
    writeColor(offset(vertexID) + COLOR_OFFSET, color);
}

std::uint32_t VertexData::getColor(std::int32_t vertexID) const { return readColor(offset(vertexID) + COLOR_OFFSET); }

void VertexData::setAlpha(std::int32_t vertexID, double alpha) {
    const std::size_t colorOffset = offset(vertexID) + COLOR_OFFSET;
    if (!mPremultipliedAlpha) {
        mRawData[colorOffset + 3] = static_cast<float>(alpha);
        return;
    }
    // The order is fixed: the colour is read while the old alpha is still its divisor, then the
    // new alpha is stored, then the colour is written with it. Red at alpha 1 set to 0.5 goes from
    // 1.0 to 0xFF and back to 0.5. The lower limit on alpha keeps the colour recoverable for later
    // calls.
    const std::uint32_t color = readColor(colorOffset);
    mRawData[colorOffset + 3] = std::max(static_cast<float>(alpha), MIN_PREMULTIPLIED_ALPHA);
    writeColor(colorOffset, color);
}

// In premultiplied mode this can be MIN_PREMULTIPLIED_ALPHA where setAlpha() was given 0.
double VertexData::getAlpha(std::int32_t vertexID) const { return mRawData[offset(vertexID) + ALPHA_OFFSET]; }

void VertexData::setTexCoords(std::int32_t vertexID, double u, double v) { writePair(vertexID, TEXCOORD_OFFSET, u, v); }

host::geom::Point& VertexData::getTexCoords(std::int32_t vertexID, host::geom::Point& texCoords) const {
    return readPair(vertexID, TEXCOORD_OFFSET, texCoords);
}

void VertexData::translateVertex(std::int32_t vertexID, double deltaX, double deltaY) {
    const std::size_t o = offset(vertexID) + POSITION_OFFSET;
    mRawData[o] = static_cast<float>(mRawData[o] + deltaX);
    mRawData[o + 1] = static_cast<float>(mRawData[o + 1] + deltaY);
}

// Here numVertices is an exact count and does not go through clampCount().
void VertexData::transformVertex(std::int32_t vertexID, const host::geom::Matrix& matrix, std::int32_t numVertices) {
    std::size_t o = offset(vertexID, numVertices) + POSITION_OFFSET;
    for (std::int32_t i = 0; i < numVertices; ++i, o += kStride) {
        // Both coordinates are read before either is written, since the new y also depends on the
        // old x.
        const double x = mRawData[o];
        const double y = mRawData[o + 1];
        mRawData[o] = static_cast<float>((matrix.a * x + matrix.c * y) + matrix.tx);
        mRawData[o + 1] = static_cast<float>((matrix.d * y + matrix.b * x) + matrix.ty);
    }
}

void VertexData::setUniformColor(std::uint32_t color) {
    for (std::int32_t i = 0; i < mNumVertices; ++i) setColor(i, color);
}

void VertexData::setUniformAlpha(double alpha) {
    for (std::int32_t i = 0; i < mNumVertices; ++i) setAlpha(i, alpha);
}

// Multiplies the alpha already there, so differences between vertices are kept. A factor of 1
// returns at once, before the vertex range is looked at.
void VertexData::scaleAlpha(std::int32_t vertexID, double alpha, std::int32_t numVertices) {
    if (alpha == 1.0) return;
    const std::int32_t count = clampCount(vertexID, numVertices);
    std::size_t o = offset(vertexID, count) + ALPHA_OFFSET;
    for (std::int32_t i = vertexID; i < vertexID + count; ++i, o += kStride) {
        if (!mPremultipliedAlpha) {
            mRawData[o] = static_cast<float>(mRawData[o] * alpha);
            continue;
        }
        // White, the colour of most faded vertices, reads back as 0xFFFFFF and is written back as the new
        // alpha in every channel: setAlpha's values without its divisions and rounding.
        float* rgba = mRawData.data() + o - 3;
        const float old = rgba[3];
        // The limits on old leave out zero, infinity and NaN, for which the shortcut would not
        // match setAlpha(). White at alpha 0.5 is stored as four times 0.5; scaled by 0.5, each
        // element becomes 0.25.
        if (old > 0 && old <= std::numeric_limits<float>::max() && rgba[0] == old && rgba[1] == old && rgba[2] == old)
            rgba[0] = rgba[1] = rgba[2] = rgba[3] = std::max(static_cast<float>(old * alpha), MIN_PREMULTIPLIED_ALPHA);
        else
            setAlpha(i, old * alpha);
    }
}

host::geom::Rectangle VertexData::getBounds(const host::geom::Matrix* transformationMatrix, std::int32_t vertexID,
                                            std::int32_t numVertices) const {
    host::geom::Rectangle result;
    return getBounds(transformationMatrix, vertexID, numVertices, result);
}

host::geom::Rectangle& VertexData::getBounds(const host::geom::Matrix* transformationMatrix, std::int32_t vertexID,
                                             std::int32_t numVertices, host::geom::Rectangle& resultRect) const {
    const std::int32_t count = clampCount(vertexID, numVertices);
    std::size_t o = offset(vertexID, count) + POSITION_OFFSET;
    // Starting at the opposite extremes lets the first vertex set all four edges. The maxima use
    // the negated max(), because min() of a double is the smallest positive value and would hide
    // negative coordinates.
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (std::int32_t i = 0; i < count; ++i, o += kStride) {
        host::geom::Point point{mRawData[o], mRawData[o + 1]};
        // Transforming each vertex before comparing gives a box around the transformed shape: a 10
        // x 5 rectangle turned by 90 degrees yields bounds 5 wide and 10 high.
        if (transformationMatrix) utils::MatrixUtil::transformCoords(*transformationMatrix, point.x, point.y, point);
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    resultRect.setTo(minX, minY, maxX - minX, maxY - minY);
    return resultRect;
}

// Alpha counts as well as colour, so white at alpha 0.5 is tinted. The comparison is exact and
// stops at the first element that differs; without vertices the answer is false.
bool VertexData::tinted() const noexcept {
    for (std::size_t o = COLOR_OFFSET; o < mRawData.size(); o += kStride)
        for (std::size_t k = 0; k < 4; ++k)
            if (mRawData[o + k] != 1.0f) return true;
    return false;
}

// Without updateData only the flag changes, and the same floats are read in the other mode from
// then on.
void VertexData::setPremultipliedAlpha(bool value, bool updateData) {
    if (value == mPremultipliedAlpha) return;
    if (updateData) {
        for (std::size_t o = COLOR_OFFSET; o < mRawData.size(); o += kStride) {
            const double alpha = mRawData[o + 3];
            // As the two modes differ here, exactly one of divisor and multiplier is the alpha and
            // the other is 1. At alpha 0.5 a channel of 0.8 becomes 0.4 when switching on, and 0.8
            // again when switching off.
            const double divisor = mPremultipliedAlpha ? alpha : 1.0;
            const double multiplier = value ? alpha : 1.0;
            // Happens only when switching off at zero alpha; the stored channels are then left as
            // they are.
            if (divisor == 0) continue;
            for (std::size_t k = 0; k < 3; ++k)
                mRawData[o + k] = static_cast<float>(mRawData[o + k] / divisor * multiplier);
        }
    }
    // Set last, because the loop still needs the old mode to choose its divisor.
    mPremultipliedAlpha = value;
}

}  // namespace prism::core
