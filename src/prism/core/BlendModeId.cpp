#include "prism/core/BlendModeId.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace prism::core {

namespace {

// Names live in a deque so that the views handed out and used as keys stay valid as it grows.
struct Names {
    std::deque<std::string> byIndex;
    std::unordered_map<std::string_view, std::uint32_t> indices;

    Names() { intern(BlendModeId::AUTO); }

    std::uint32_t intern(std::string_view name) {
        if (const auto found = indices.find(name); found != indices.end()) return found->second;
        const auto index = static_cast<std::uint32_t>(byIndex.size());
        indices.emplace(byIndex.emplace_back(name), index);
        return index;
    }
};

Names& names() {
    static Names table;
    return table;
}

}  // namespace

BlendModeId::BlendModeId(std::string_view name) : mIndex(names().intern(name)) {}

std::optional<BlendModeId> BlendModeId::find(std::string_view name) {
    const Names& table = names();
    if (const auto found = table.indices.find(name); found != table.indices.end()) return BlendModeId(found->second);
    return std::nullopt;
}

std::string_view BlendModeId::name() const noexcept { return names().byIndex[mIndex]; }

}  // namespace prism::core
