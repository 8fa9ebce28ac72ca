#pragma once
#include <any>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/core/Ref.h"
#include "host/gpu/GpuProgram.h"
#include "host/gpu/GpuSurface.h"

namespace prism::core {

// What the framework keeps per GPU surface, held inside the surface so that it lives exactly as long
// as the surface does. It is shared by every instance and part drawing on that surface, each under
// its own key; it is keyed by surface, not by context, because the surface outlives a lost context.
class ContextData {
public:
    using Values = std::unordered_map<std::string, std::any>;
    using Programs = std::unordered_map<std::string, host::Ref<host::GpuProgram>>;

    // The key of the program map.
    static constexpr std::string_view PROGRAM_DATA_NAME = "Prism.programs";

    // Puts fresh data with an empty program map on the surface, replacing what was there.
    static ContextData& install(host::GpuSurface& surface);
    // The surface's data, installed when the surface holds none yet.
    static ContextData& of(host::GpuSurface& surface);

    Values& values() noexcept { return mValues; }
    // The program map, made empty when there is none; TypeError when its key holds something else.
    Programs& programs();
    // Drops the programs without disposing them: they belonged to a context that is gone.
    void resetPrograms();

private:
    Values mValues;
};

}  // namespace prism::core
