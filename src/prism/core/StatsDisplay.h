#pragma once
#include <cstdint>

#include "host/core/Ref.h"
#include "prism/display/Quad.h"
#include "prism/display/Sprite.h"
#include "prism/events/EnterFrameEvent.h"

namespace prism::text {
class TextField;
}

namespace prism::core {

// The statistics overlay: frame rate, memory in use and draw calls, in three lines of the built-in
// "mini" font on a 50 x 25 black box, drawn without blending. The text is rebuilt once the frames
// seen add up to more than a second, so the per-frame cost is two additions and a comparison; the
// counters stand still while the overlay is off the stage.
//
// The draw count shown leaves out the overlay's own two draws. The memory (host::System::totalMemory)
// is shown in megabytes.
class StatsDisplay : public display::Sprite {
public:
    // Needs a current framework instance (for the font).
    StatsDisplay();
    ~StatsDisplay() override;

    // The last rendered frame's draw calls, set by the instance after every frame.
    std::int32_t drawCount() const noexcept { return mDrawCount; }
    void setDrawCount(std::int32_t value) noexcept { mDrawCount = value; }

private:
    void updateText(double fps, double memory, std::int32_t drawCount);
    static double getMemory();
    void onEnterFrame(events::EnterFrameEvent& event);

    host::Ref<display::Quad> mBackground;
    host::Ref<text::TextField> mTextField;
    std::int32_t mFrameCount = 0;
    std::int32_t mDrawCount = 0;
    double mTotalTime = 0;
};

}  // namespace prism::core
