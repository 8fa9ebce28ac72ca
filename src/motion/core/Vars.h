#pragma once
// The parameter record of a tween: named values in insertion order, shared by every copy of the handle.
//
// Sharing matters: a tween keeps the record it was given, `from` writes into the caller's record, and a
// caller may keep a record to reuse it. Keys are the system's own texts ("x", "delay", "onComplete", ...).
// The engine reads a record when a tween is built and when it initialises; nothing on the per-frame path
// looks a key up.
//
//     Vars().set("x", 100).ease(Circ::easeOut).onComplete(fn)
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "motion/core/Value.h"

namespace motion::core {

class Vars {
public:
    using Entry = std::pair<std::string, Value>;

    // A new empty record.
    Vars();

    // A record read through the value of another record (the inner record of a wrapper); nothing
    // when the value holds no record.
    static std::optional<Vars> of(const Value& value);
    // The record a wrapper carries under "vars" when its "isGSVars" is truthy (a new empty record when
    // it carries none), else this record itself. One level only.
    Vars unwrapped() const;
    // The record as a value of another record, shared, not copied.
    operator Value() const { return Value(host::Ref<host::RefCounted>(mRecord)); }

    // Replacing a key keeps its place in the order.
    Vars& set(std::string_view key, Value value);
    // Undefined when the key is absent.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const;

    std::vector<Entry>::const_iterator begin() const { return mRecord->entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return mRecord->entries.end(); }

    // Calls the callback under `function` with the argument array under `arguments`.
    void call(std::string_view function, std::string_view arguments) const;

    // Builders for the keys a caller writes most.
    Vars& delay(double time) { return set("delay", time); }
    Vars& ease(Ease function) { return set("ease", function); }
    Vars& overwrite(int mode) { return set("overwrite", mode); }
    Vars& useFrames(bool frames = true) { return set("useFrames", frames); }
    Vars& onComplete(host::Callback function, host::Arguments arguments = {});
    Vars& onStart(host::Callback function, host::Arguments arguments = {});
    Vars& onUpdate(host::Callback function, host::Arguments arguments = {});

    // Handles are equal when they share one record.
    friend bool operator==(const Vars& a, const Vars& b) noexcept { return a.mRecord == b.mRecord; }

private:
    struct Record : host::RefCounted {
        std::vector<Entry> entries;
    };

    explicit Vars(host::Ref<Record> record) : mRecord(std::move(record)) {}
    Vars& setCallback(std::string_view functionKey, std::string_view argumentsKey, host::Callback function,
                      host::Arguments arguments);
    Value* find(std::string_view key) const;

    host::Ref<Record> mRecord;
};

}  // namespace motion::core
