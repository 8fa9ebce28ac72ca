/*
 * Fills a 4x4 matrix with the identity or with values from a caller's array, checking the range
 * before anything is written.
 */
#include "host/geom/Matrix3D.h"

#include <algorithm>
#include <string>

#include "host/core/Error.h"

namespace host::geom {

void Matrix3D::identity() noexcept {
    mRawData.fill(0);
    // Steps of 5 visit the diagonal: 0, 5, 10, 15.
    for (std::size_t i = 0; i < 16; i += 5) mRawData[i] = 1;
}

void Matrix3D::copyRawDataFrom(std::span<const double> data, std::size_t index, bool transpose) {
    // Testing index first keeps the unsigned subtraction from wrapping.
    if (index > data.size() || data.size() - index < mRawData.size())
        throw RangeError("Matrix3D needs 16 values from index " + std::to_string(index) + ", got " +
                         std::to_string(data.size()));
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(index), mRawData.size(), mRawData.begin());
    if (transpose) {
        // Starting at row + 1 swaps each pair once; a second swap would undo the transposition.
        for (std::size_t row = 0; row < 4; ++row)
            for (std::size_t col = row + 1; col < 4; ++col)
                std::swap(mRawData[row * 4 + col], mRawData[col * 4 + row]);
    }
}

}  // namespace host::geom
