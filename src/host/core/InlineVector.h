#pragma once
// A vector of plain values whose first N live inside the owning object.
//
// For per-object lists that are nearly always short, read on every frame for thousands of owners (the
// property records of a tween): held inline they cost no allocation and sit on the owner's own cache
// lines instead of a heap block of their own, which is most of what such a frame waits for. Past N the
// values move to the heap, as a std::vector's would.
//
// Values must be trivially copyable (they are moved with memcpy and never destroyed one by one). The
// container is neither copied nor moved: its data pointer may point into itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace host {

template <class T, std::size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(N > 0);

public:
    InlineVector() = default;
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;
    ~InlineVector() { release(); }

    [[nodiscard]] std::size_t size() const noexcept { return mSize; }
    [[nodiscard]] bool empty() const noexcept { return mSize == 0; }

    T& operator[](std::size_t i) noexcept { return mData[i]; }
    const T& operator[](std::size_t i) const noexcept { return mData[i]; }
    T* begin() noexcept { return mData; }
    T* end() noexcept { return mData + mSize; }
    const T* begin() const noexcept { return mData; }
    const T* end() const noexcept { return mData + mSize; }

    // The value is built before any growth, so an argument that refers into this vector stays valid.
    template <class... Args>
    T& emplace_back(Args&&... args) {
        const T value(std::forward<Args>(args)...);
        if (mSize == mCapacity) grow();
        return *std::construct_at(mData + mSize++, value);
    }
    void push_back(const T& value) { emplace_back(value); }

    // Keeps the storage, heap or inline, for the next values.
    void clear() noexcept { mSize = 0; }

    // Removes the values the predicate picks, keeping the order of the rest; returns how many went.
    template <class Predicate>
    std::size_t eraseIf(Predicate predicate) {
        T* const kept = std::remove_if(begin(), end(), predicate);
        const auto removed = static_cast<std::size_t>(end() - kept);
        mSize -= static_cast<std::uint32_t>(removed);
        return removed;
    }

private:
    T* inlineData() noexcept { return reinterpret_cast<T*>(mInline); }

    void grow() {
        const std::uint32_t capacity = mCapacity * 2;
        T* const data = std::allocator<T>().allocate(capacity);
        std::memcpy(static_cast<void*>(data), mData, mSize * sizeof(T));
        release();
        mData = data;
        mCapacity = capacity;
    }
    void release() noexcept {
        if (mData != inlineData()) std::allocator<T>().deallocate(mData, mCapacity);
    }

    T* mData = inlineData();
    std::uint32_t mSize = 0;
    std::uint32_t mCapacity = N;
    alignas(T) std::byte mInline[N * sizeof(T)];
};

}  // namespace host
