/*
 * Looks up the current Prism instance anew on each call and passes on what it holds, so callers
 * need no Prism.h and get null, or do nothing, while no instance is current.
 */
#include "prism/core/CurrentInstance.h"

#include "prism/core/Prism.h"

namespace prism::core {

host::GpuContext* CurrentInstance::context() noexcept { return Prism::currentContext(); }

host::GpuSurface* CurrentInstance::gpuSurface() noexcept {
    const Prism* prism = Prism::current();
    return prism ? prism->gpuSurface() : nullptr;
}

ContextData* CurrentInstance::contextData() {
    const Prism* prism = Prism::current();
    return prism ? &prism->contextData() : nullptr;
}

double CurrentInstance::contentScaleFactor() noexcept { return Prism::currentContentScaleFactor(); }

display::DisplayObject* CurrentInstance::root() noexcept {
    const Prism* prism = Prism::current();
    return prism ? prism->root() : nullptr;
}

// Converts Prism* to its EventDispatcher base, which needs the full class from Prism.h; null stays
// null.
events::EventDispatcher* CurrentInstance::dispatcher() noexcept { return Prism::current(); }

void CurrentInstance::requestRedraw() noexcept {
    if (Prism* prism = Prism::current()) prism->requestRedraw();
}

bool CurrentInstance::handleLostContext() noexcept { return Prism::handleLostContext(); }

}  // namespace prism::core
