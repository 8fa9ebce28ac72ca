#pragma once
// Time as the engine reads it: integer milliseconds since the application started (getTimer), and the
// calendar time (wallClockMs, the platform's Date) that views may read for effects tied to the time of
// day. The windowed driver installs a steady clock, whose calendar time is the system's; the headless
// driver and tests install a virtual one, whose calendar time moves with it from a fixed date, so that a
// headless run sees one clock and repeats exactly.
#include <chrono>
#include <cstdint>

namespace host {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual double wallClockMs() const = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock() : mStart(std::chrono::steady_clock::now()) {}
    double nowMs() const override;
    double wallClockMs() const override;

private:
    std::chrono::steady_clock::time_point mStart;
};

class VirtualClock final : public Clock {
public:
    // 2026-01-01 00:00 UTC when the virtual time is 0.
    static constexpr double EPOCH_MS = 1767225600000.0;

    double nowMs() const override { return mNow; }
    double wallClockMs() const override { return EPOCH_MS + mNow; }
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
// The current clock's calendar time in milliseconds since 1970-01-01 00:00 UTC, fractions kept.
double wallClockMs();

}  // namespace host
