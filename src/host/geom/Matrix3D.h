#pragma once
#include <array>
#include <cstddef>
#include <span>

namespace host::geom {

// A 4x4 matrix in the layout the GPU device takes as program constants (16 doubles, column by column).
class Matrix3D {
public:
    using RawData = std::array<double, 16>;

    Matrix3D() noexcept { identity(); }

    void identity() noexcept;
    // Copies 16 values starting at `index`; with `transpose` rows and columns are swapped on the way.
    // Raises RangeError when `data` holds fewer than index + 16 values.
    void copyRawDataFrom(std::span<const double> data, std::size_t index = 0, bool transpose = false);
    const RawData& rawData() const noexcept { return mRawData; }

    friend bool operator==(const Matrix3D&, const Matrix3D&) = default;

private:
    RawData mRawData;
};

}  // namespace host::geom
