#pragma once
// Time as the engine reads it: integer milliseconds since the application started (getTimer).
// The windowed driver installs a steady clock; the headless driver and tests install a virtual one.
#include <chrono>
#include <cstdint>

namespace host {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock() : mStart(std::chrono::steady_clock::now()) {}
    double nowMs() const override;

private:
    std::chrono::steady_clock::time_point mStart;
};

class VirtualClock final : public Clock {
public:
    double nowMs() const override { return mNow; }
    void advance(double ms) { mNow += ms; }
    void set(double ms) { mNow = ms; }

private:
    double mNow = 0;
};

// The clock getTimer() reads. A steady clock until one is installed.
Clock& currentClock();

// Installs a clock for its lifetime and puts the previous one back afterwards.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* mPrevious;
};

// Whole milliseconds since the application started.
std::int32_t getTimer();

}  // namespace host
