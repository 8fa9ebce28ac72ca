#pragma once
// Intrusive reference counting for every reference-semantic object of the engine.
//
// Why not std::shared_ptr: objects here add themselves to trees and dispatch events through `this`
// from their constructors, and must be reachable as strong references from any raw pointer a query
// handed out (parent(), getChildAt(), hitTest()). An intrusive count lets any `T*` become a `Ref<T>`.
//
// Counting rules:
// - A new object starts with a count of 1 that `make<T>` adopts. A `Ref` to `this` made inside the
//   constructor therefore never drops the count to 0 while the object is still being built, and an
//   object that lives on the stack (count never adopted) is never deleted by a passing Ref.
// - Reaching 0 deletes the object once: during destruction the count is pinned, so Refs made and
//   dropped by the destructor cannot delete it again.
// - Counts are not atomic: the engine runs on one thread.
#include <cstdint>
#include <type_traits>

#include "host/core/PropertyTable.h"
#include <utility>

namespace host {

class RefCounted;

namespace detail {
// Outlives the object for as long as weak references to it exist.
struct WeakControl {
    std::uint32_t weakCount = 1;  // the object's own hold
    bool alive = true;
};
}  // namespace detail

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() const noexcept { ++mRefCount; }
    void release() const noexcept {
        if (--mRefCount == 0) {
            mRefCount = kDestroying;
            delete this;
        }
    }
    std::uint32_t refCount() const noexcept { return mRefCount; }

    // Weak-reference support: created on first use.
    detail::WeakControl* weakControl() const;

    // The numeric properties this object publishes by name (none unless a class adds a table).
    virtual const PropertyTable& propertyTable() const { return PropertyTable::empty(); }

protected:
    RefCounted() = default;
    virtual ~RefCounted();

private:
    static constexpr std::uint32_t kDestroying = 0x40000000u;
    mutable std::uint32_t mRefCount = 1;
    mutable detail::WeakControl* mWeak = nullptr;
};

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept : mPtr(p) { if (mPtr) mPtr->retain(); }
    Ref(const Ref& o) noexcept : Ref(o.mPtr) {}
    Ref(Ref&& o) noexcept : mPtr(std::exchange(o.mPtr, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) noexcept : Ref(static_cast<T*>(o.get())) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& o) noexcept : mPtr(static_cast<T*>(o.detach())) {}
    ~Ref() { if (mPtr) mPtr->release(); }

    Ref& operator=(Ref o) noexcept {
        std::swap(mPtr, o.mPtr);
        return *this;
    }

    // Takes over a count the caller already holds (used by make<T>).
    static Ref adopt(T* p) noexcept {
        Ref r;
        r.mPtr = p;
        return r;
    }
    // Gives up the count without releasing it.
    T* detach() noexcept { return std::exchange(mPtr, nullptr); }

    T* get() const noexcept { return mPtr; }
    T* operator->() const noexcept { return mPtr; }
    T& operator*() const noexcept { return *mPtr; }
    explicit operator bool() const noexcept { return mPtr != nullptr; }
    void reset() noexcept { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(mPtr, o.mPtr); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.mPtr == b.mPtr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.mPtr == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.mPtr == nullptr; }

private:
    T* mPtr = nullptr;
};

template <class T, class... Args>
[[nodiscard]] Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

// Checked downcast: null when the object is not a U.
template <class U, class T>
[[nodiscard]] Ref<U> ref_cast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.get()));
}

template <class T>
class WeakRef {
public:
    WeakRef() noexcept = default;
    WeakRef(std::nullptr_t) noexcept {}
    WeakRef(T* p) : mPtr(p), mControl(p ? p->weakControl() : nullptr) {
        if (mControl) ++mControl->weakCount;
    }
    WeakRef(const Ref<T>& r) : WeakRef(r.get()) {}
    WeakRef(const WeakRef& o) noexcept : mPtr(o.mPtr), mControl(o.mControl) {
        if (mControl) ++mControl->weakCount;
    }
    WeakRef(WeakRef&& o) noexcept
        : mPtr(std::exchange(o.mPtr, nullptr)), mControl(std::exchange(o.mControl, nullptr)) {}
    ~WeakRef() { drop(); }
    WeakRef& operator=(WeakRef o) noexcept {
        std::swap(mPtr, o.mPtr);
        std::swap(mControl, o.mControl);
        return *this;
    }

    Ref<T> lock() const { return expired() ? Ref<T>() : Ref<T>(mPtr); }
    bool expired() const noexcept { return !mControl || !mControl->alive; }
    // The address the reference was made from, for identity comparisons only (never dereference).
    const T* address() const noexcept { return mPtr; }

private:
    void drop() noexcept {
        if (mControl && --mControl->weakCount == 0) delete mControl;
        mControl = nullptr;
        mPtr = nullptr;
    }
    T* mPtr = nullptr;
    detail::WeakControl* mControl = nullptr;
};

}  // namespace host
