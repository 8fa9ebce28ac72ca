#include "prism/display/BlendMode.h"

#include <deque>
#include <optional>

#include "host/core/Error.h"
#include "prism/core/Messages.h"

namespace prism::display {

namespace {

using core::BlendModeId;

// Pairs by mode id, one table per alpha kind (index 1: premultiplied). A deque keeps handed-out pairs
// where they are when a later mode grows the table.
struct FactorTables {
    std::deque<std::optional<BlendMode::Factors>> byAlpha[2];

    FactorTables() {
        set(BlendMode::NONE, {"one", "zero"}, {"one", "zero"});
        set(BlendMode::NORMAL, {"sourceAlpha", "oneMinusSourceAlpha"}, {"one", "oneMinusSourceAlpha"});
        // Straight alpha adds in proportion to what is there, not a full "one".
        set(BlendMode::ADD, {"sourceAlpha", "destinationAlpha"}, {"one", "one"});
        set(BlendMode::MULTIPLY, {"destinationColor", "oneMinusSourceAlpha"}, {"destinationColor", "oneMinusSourceAlpha"});
        set(BlendMode::SCREEN, {"sourceAlpha", "one"}, {"one", "oneMinusSourceColor"});
        set(BlendMode::ERASE, {"zero", "oneMinusSourceAlpha"}, {"zero", "oneMinusSourceAlpha"});
    }

    void set(std::string_view mode, BlendMode::Factors straight, BlendMode::Factors premultiplied) {
        slot(BlendModeId(mode), false) = std::move(straight);
        slot(BlendModeId(mode), true) = std::move(premultiplied);
    }

    std::optional<BlendMode::Factors>& slot(BlendModeId mode, bool premultipliedAlpha) {
        auto& table = byAlpha[premultipliedAlpha ? 1 : 0];
        if (table.size() <= mode.index()) table.resize(mode.index() + 1);
        return table[mode.index()];
    }

    const BlendMode::Factors* find(BlendModeId mode, bool premultipliedAlpha) const {
        const auto& table = byAlpha[premultipliedAlpha ? 1 : 0];
        if (mode.index() >= table.size() || !table[mode.index()]) return nullptr;
        return &*table[mode.index()];
    }
};

FactorTables& tables() {
    static FactorTables instance;
    return instance;
}

[[noreturn]] void invalidMode() { throw host::ArgumentError(std::string(core::messages::INVALID_BLEND_MODE)); }

}  // namespace

const BlendMode::Factors& BlendMode::getBlendFactors(std::string_view mode, bool premultipliedAlpha) {
    // Looked up without interning: asking about a stray name must not grow the name table. The tables
    // come first, so that the built-in names are interned before the lookup.
    const FactorTables& factors = tables();
    const std::optional<BlendModeId> id = BlendModeId::find(mode);
    if (!id) invalidMode();
    if (const Factors* pair = factors.find(*id, premultipliedAlpha)) return *pair;
    invalidMode();
}

const BlendMode::Factors& BlendMode::getBlendFactors(BlendModeId mode, bool premultipliedAlpha) {
    if (const Factors* factors = tables().find(mode, premultipliedAlpha)) return *factors;
    invalidMode();
}

void BlendMode::registerMode(std::string_view name, std::string_view sourceFactor, std::string_view destFactor,
                             bool premultipliedAlpha) {
    const BlendModeId mode(name);
    const Factors factors{std::string(sourceFactor), std::string(destFactor)};
    tables().slot(mode, premultipliedAlpha) = factors;
    std::optional<Factors>& other = tables().slot(mode, !premultipliedAlpha);
    if (!other) other = factors;
}

host::ScopeGuard<> BlendMode::keepModes(internal::Key) {
    // Copy-assigned back, element by element: a pair handed out earlier keeps its address.
    return host::ScopeGuard<>([saved = tables()] { tables() = saved; });
}

}  // namespace prism::display
