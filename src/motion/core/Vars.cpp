/*
 * Keeps a parameter record as a list of key and value pairs behind a counted reference, so a write
 * through one handle is seen by the others sharing it. Reads, writes and presence tests go through
 * one linear search by key. The callback builders store a function and its arguments under two
 * paired keys, which call can later read back.
 */
#include "motion/core/Vars.h"

#include <algorithm>

namespace motion::core {

Vars::Vars() : mRecord(host::make<Record>()) {}

std::optional<Vars> Vars::of(const Value& value) {
    // The cast gives null both for a null object and for an object of another class, so both end
    // as nothing.
    auto* record = dynamic_cast<Record*>(value.object());
    if (!record) return std::nullopt;
    return Vars(host::Ref<Record>(record));
}

Vars Vars::unwrapped() const {
    if (!(*this)["isGSVars"].isTruthy()) return *this;
    return of((*this)["vars"]).value_or(Vars());
}

Value* Vars::find(std::string_view key) const {
    auto& entries = mRecord->entries;
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
    // The pointer goes into the entry vector, so adding a new key may move the entries and leave
    // it dangling.
    return it == entries.end() ? nullptr : &it->second;
}

Vars& Vars::set(std::string_view key, Value value) {
    if (Value* existing = find(key))
        *existing = std::move(value);
    else
        mRecord->entries.emplace_back(std::string(key), std::move(value));
    return *this;
}

const Value& Vars::operator[](std::string_view key) const {
    // Stands in for an absent key, so the result can be a reference either way.
    static const Value undefined;
    const Value* value = find(key);
    return value ? *value : undefined;
}

bool Vars::has(std::string_view key) const {
    return find(key) != nullptr;
}

void Vars::call(std::string_view function, std::string_view arguments) const {
    (*this)[function].call((*this)[arguments]);
}

Vars& Vars::setCallback(std::string_view functionKey, std::string_view argumentsKey, host::Callback function,
                        host::Arguments arguments) {
    set(functionKey, std::move(function));
    if (!arguments.empty()) set(argumentsKey, std::move(arguments));
    return *this;
}

Vars& Vars::onComplete(host::Callback function, host::Arguments arguments) {
    return setCallback("onComplete", "onCompleteParams", std::move(function), std::move(arguments));
}

Vars& Vars::onStart(host::Callback function, host::Arguments arguments) {
    return setCallback("onStart", "onStartParams", std::move(function), std::move(arguments));
}

Vars& Vars::onUpdate(host::Callback function, host::Arguments arguments) {
    return setCallback("onUpdate", "onUpdateParams", std::move(function), std::move(arguments));
}

}  // namespace motion::core
