#pragma once
#include <functional>
#include <utility>

namespace host {

// Runs a function when the scope ends, unless dismissed first. Two uses, one mechanism:
// - undo on failure: make the guard after a step that a later step's exception must not leave half
//   done (a device object to dispose, a current instance to clear), and dismiss it once all went well;
// - restore: a process-wide table changed for a while (a test registering a transition or a blend
//   mode) goes back to what it was, whatever path leaves the scope.
// The function must not throw: it runs during unwinding.
template <class F = std::function<void()>>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(F onExit) : mOnExit(std::move(onExit)) {}
    ScopeGuard(ScopeGuard&& other) noexcept : mOnExit(std::move(other.mOnExit)), mArmed(other.mArmed) {
        other.mArmed = false;
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ScopeGuard& operator=(ScopeGuard&&) = delete;
    ~ScopeGuard() {
        if (mArmed) mOnExit();
    }

    void dismiss() noexcept { mArmed = false; }

private:
    F mOnExit;
    bool mArmed = true;
};

}  // namespace host
