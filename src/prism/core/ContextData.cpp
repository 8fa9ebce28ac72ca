/*
 * Finds or creates the data in the surface's std::any slot, and the program map under its key
 * inside.
 */
#include "prism/core/ContextData.h"

#include "host/core/Error.h"
#include "prism/core/Messages.h"

namespace prism::core {

ContextData& ContextData::install(host::GpuSurface& surface) {
    ContextData& data = surface.data().emplace<ContextData>();
    data.resetPrograms();
    return data;
}

ContextData& ContextData::of(host::GpuSurface& surface) {
    // A slot holding another type fails this cast too, and install then replaces its content.
    if (auto* data = std::any_cast<ContextData>(&surface.data())) return *data;
    return install(surface);
}

ContextData::Programs& ContextData::programs() {
    std::any& entry = mValues[std::string(PROGRAM_DATA_NAME)];
    if (!entry.has_value()) return entry.emplace<Programs>();
    if (auto* programs = std::any_cast<Programs>(&entry)) return *programs;
    throw host::TypeError(std::string(messages::PROGRAMS_NOT_A_MAP));
}

// Overwrites an entry of any type, so programs() cannot throw right after it.
void ContextData::resetPrograms() { mValues.insert_or_assign(std::string(PROGRAM_DATA_NAME), Programs{}); }

}  // namespace prism::core
