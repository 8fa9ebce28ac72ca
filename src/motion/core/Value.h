#pragma once
// One value of a parameter record: undefined, null, a boolean, a number, a text, a callback, an ease
// function, an argument array or an object. Tween parameters are written loosely ("x" may be 100 or the
// text "-50"; "delay" may be absent or 0), so the record reads them back with the platform's truthiness
// and number conversion rather than with exact types.
#include <any>
#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/Ref.h"

namespace motion::core {

// An easing function: elapsed time, start, total change, duration -> value. The engine calls it with start 0
// and change 1, so the result is the eased fraction.
using Ease = double (*)(double t, double b, double c, double d);
// An ease shaped by parameters after the usual four: a tween passes it the numbers of its "easeParams"
// (none without them).
using ParamEase = double (*)(double t, double b, double c, double d, std::span<const double> params);

class Value {
public:
    Value() = default;  // undefined
    Value(std::nullptr_t) : mData(nullptr) {}
    Value(bool flag) : mData(flag) {}
    Value(double number) : mData(number) {}
    Value(int number) : mData(static_cast<double>(number)) {}
    Value(const char* text) : mData(std::string(text)) {}
    Value(std::string text) : mData(std::move(text)) {}
    Value(host::Callback function);
    Value(Ease ease);
    Value(ParamEase ease);
    Value(host::Arguments arguments);
    template <class T>
    requires std::derived_from<T, host::RefCounted> Value(T* object)
        : Value(host::Ref<host::RefCounted>(object)) {}
    template <class T>
    requires std::derived_from<T, host::RefCounted> Value(const host::Ref<T>& object)
        : Value(host::Ref<host::RefCounted>(object)) {}
    Value(host::Ref<host::RefCounted> object);
    // An object reference that does not keep the object alive (for records that only name an owner).
    static Value weak(host::RefCounted* object);
    // Any other pointer would silently become `true`.
    template <class T>
    requires(!std::derived_from<T, host::RefCounted>) Value(T*)
    = delete;

    bool isUndefined() const { return std::holds_alternative<std::monostate>(mData); }
    // Undefined or null.
    bool isNullish() const { return isUndefined() || std::holds_alternative<std::nullptr_t>(mData); }
    bool isNumber() const { return std::holds_alternative<double>(mData); }

    // False for undefined, null, false, 0, NaN and the empty text; true for everything else.
    bool isTruthy() const;
    // Undefined and objects give NaN, null 0, booleans 0 or 1; texts are read as decimal or hexadecimal
    // numbers with surrounding white space allowed (empty text is 0, anything unreadable NaN).
    double toNumber() const;
    // `value == false` with the platform's loose equality: false, 0 and texts that read as 0.
    bool looselyEqualsFalse() const;

    // The value as the extra arguments of an ease: the elements of an argument array (numbers as they
    // are, texts read as numbers, anything else NaN), or else the value itself as one number.
    std::vector<double> toNumbers() const;

    // Null unless the value is of that kind (or, for a weak object, once the object is gone).
    Ease ease() const;
    ParamEase paramEase() const;
    host::RefCounted* object() const;

    // Calls the value when it is a callback, with the elements of `arguments` when that is an argument
    // array (none otherwise). Both are copied first, so the call may rewrite the record they came from.
    void call(const Value& arguments) const;

private:
    using ArgumentArray = std::shared_ptr<const host::Arguments>;
    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, host::Callback, Ease, ParamEase,
                 ArgumentArray, host::Ref<host::RefCounted>, host::WeakRef<host::RefCounted>>
        mData;
};

}  // namespace motion::core
