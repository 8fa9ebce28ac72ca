#pragma once
// A stage, a virtual clock and a fresh tween engine for each test, and a small tweenable object.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Callback.h"
#include "host/core/Clock.h"
#include "host/core/EventSource.h"
#include "host/core/PropertyTable.h"
#include "host/core/Ref.h"
#include "motion/core/MotionEngine.h"

namespace motion::test {

// Publishes x, y and alpha by name, as display objects do.
class Box : public host::RefCounted {
public:
    double x() const { return mX; }
    void setX(double v) { mX = v; }
    double y() const { return mY; }
    void setY(double v) { mY = v; }
    double alpha() const { return mAlpha; }

    static const host::PropertyTable& properties() {
        using host::PropertyTable;
        static const PropertyTable table(nullptr, {PropertyTable::entry<Box, &Box::x, &Box::setX>("x"),
                                                   PropertyTable::entry<Box, &Box::y, &Box::setY>("y"),
                                                   PropertyTable::field<Box, &Box::mAlpha>("alpha")});
        return table;
    }
    const host::PropertyTable& propertyTable() const override { return properties(); }

private:
    double mX = 0, mY = 0;
    double mAlpha = 1;  // a field property: tweens write it directly
};

class MotionFixture : public ::testing::Test {
protected:
    MotionFixture() {
        engine().reset();
        engine().attach(stage);
    }
    ~MotionFixture() override { engine().reset(); }

    static core::MotionEngine& engine() { return core::MotionEngine::instance(); }

    // One loop turn at `ms` on the clock.
    void passAt(double ms) {
        clock.set(ms);
        host::Event enterFrame("enterFrame");
        stage.dispatchEvent(enterFrame);
    }
    void passes(int count, double stepMs) {
        for (int i = 0; i < count; ++i) passAt(clock.nowMs() + stepMs);
    }
    // Starts the engine at clock 0 and runs one pass at `ms`, so the next tween starts at ms / 1000 s.
    void startAt(double ms) {
        engine().start();
        passAt(ms);
    }

    // A callback that appends `entry` to the log.
    host::Callback note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }

    host::VirtualClock clock;
    host::ScopedClock scopedClock{clock};
    host::EventSource stage;
    host::Ref<Box> box = host::make<Box>();
    std::vector<std::string> log;
};

}  // namespace motion::test
