#pragma once

namespace host {
class GpuContext;
class GpuSurface;
}  // namespace host

namespace prism::display {
class DisplayObject;
}
namespace prism::events {
class EventDispatcher;
}

namespace prism::core {

class ContextData;

// What the framework's own modules (render support, display objects, textures, filters, text, the
// texture library) read of the current Prism instance. They need its context, surface and scale, not the
// instance with the stage, juggler and touch processor it owns, so they include this small header
// rather than Prism.h. Every query answers "none" (null, scale 1) while no instance is current.
struct CurrentInstance {
    CurrentInstance() = delete;

    [[nodiscard]] static host::GpuContext* context() noexcept;
    [[nodiscard]] static host::GpuSurface* gpuSurface() noexcept;
    // The data of the instance's surface, shared by every instance on it.
    [[nodiscard]] static ContextData* contextData();
    [[nodiscard]] static double contentScaleFactor() noexcept;
    [[nodiscard]] static display::DisplayObject* root() noexcept;
    // The instance as the dispatcher of its "gpuContextCreate" events.
    [[nodiscard]] static events::EventDispatcher* dispatcher() noexcept;
    // Has the instance draw its next frame: for a change the display tree does not see (a filter's).
    static void requestRedraw() noexcept;
    // The process-wide switch (Prism::handleLostContext), readable with no instance current.
    [[nodiscard]] static bool handleLostContext() noexcept;
};

}  // namespace prism::core
