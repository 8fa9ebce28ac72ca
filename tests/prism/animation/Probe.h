#pragma once
// An animatable test object that writes its name to a shared log at each step and can run an action
// during its step (to change the juggler that advances it).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "prism/animation/IAnimatable.h"
#include "prism/events/EventDispatcher.h"

namespace test_support {

using StepLog = std::vector<std::string>;

class Probe : public prism::events::EventDispatcher, public prism::animation::IAnimatable {
public:
    Probe(std::string name, StepLog& log) : mName(std::move(name)), mLog(log) {}

    void advanceTime(double time) override {
        mLog.push_back(mName);
        mTime += time;
        if (action) action();
    }
    double time() const noexcept { return mTime; }

    std::function<void()> action;

private:
    std::string mName;
    StepLog& mLog;
    double mTime = 0;
};

}  // namespace test_support
