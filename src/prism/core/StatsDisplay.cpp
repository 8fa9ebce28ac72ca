#include "prism/core/StatsDisplay.h"

#include <string>

#include "host/core/Numbers.h"
#include "host/core/System.h"
#include "prism/display/BlendMode.h"
#include "prism/events/Listener.h"
#include "prism/text/BitmapFont.h"
#include "prism/text/TextField.h"
#include "prism/utils/HAlign.h"
#include "prism/utils/VAlign.h"

namespace prism::core {

namespace {

// Bytes to the overlay's megabytes: the factor is slightly above 1 / 2^20 on purpose, as the figure
// has always been shown.
constexpr double kMegabytesPerByte = 9.54e-07;

// One digit after the point below 100, none from there on.
std::string formatFigure(double value) { return host::toFixed(value, value < 100 ? 1 : 0); }

}  // namespace

StatsDisplay::StatsDisplay()
    : mBackground(host::make<display::Quad>(50, 25, 0x0)),
      mTextField(host::make<text::TextField>(48, 25, "", std::string(text::BitmapFont::MINI),
                                             text::BitmapFont::NATIVE_SIZE, 0xFFFFFF)) {
    mTextField->setX(2);
    mTextField->setHAlign(utils::HAlign::LEFT);
    mTextField->setVAlign(utils::VAlign::TOP);
    addChild(mBackground);
    addChild(mTextField);
    addEventListener(events::Event::ENTER_FRAME, events::listener(this, &StatsDisplay::onEnterFrame));
    updateText(0, getMemory(), 0);
    setBlendMode(display::BlendMode::NONE);
}

StatsDisplay::~StatsDisplay() = default;

double StatsDisplay::getMemory() {
    return static_cast<double>(host::System::totalMemory()) * kMegabytesPerByte;
}

void StatsDisplay::updateText(double fps, double memory, std::int32_t drawCount) {
    mTextField->setText("FPS: " + formatFigure(fps) + "\nMEM: " + formatFigure(memory) +
                        "\nDRW: " + std::to_string(drawCount));
}

void StatsDisplay::onEnterFrame(events::EnterFrameEvent& event) {
    mTotalTime += event.passedTime();
    ++mFrameCount;
    if (mTotalTime > 1.0) {
        // The overlay's own background and text take two draws.
        updateText(mFrameCount / mTotalTime, getMemory(), mDrawCount - 2);
        mFrameCount = 0;
        mTotalTime = 0;
    }
}

}  // namespace prism::core
