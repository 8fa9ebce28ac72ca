/*
 * Checks that a scope guard runs its callable once when its scope ends, by a throw as well, and
 * not at all once dismissed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "host/core/ScopeGuard.h"

using host::ScopeGuard;

TEST(ScopeGuard, RunsOnceAtScopeEndUnlessDismissed) {
    int runs = 0;
    { ScopeGuard guard([&] { ++runs; }); }
    EXPECT_EQ(runs, 1);
    {
        ScopeGuard guard([&] { ++runs; });
        guard.dismiss();
    }
    EXPECT_EQ(runs, 1);
    {
        ScopeGuard first([&] { ++runs; });
        // Both guards end with this block, yet runs grows by one: the duty to call moved along
        // with the guard.
        ScopeGuard moved(std::move(first));  // the moved-from guard is disarmed
    }
    EXPECT_EQ(runs, 2);
}

TEST(ScopeGuard, UndoesAStepWhenALaterOneThrows) {
    int undone = 0;
    const auto steps = [&](bool fail) {
        ScopeGuard undo([&] { ++undone; });
        if (fail) throw std::runtime_error("second step");
        undo.dismiss();
    };
    steps(false);
    EXPECT_EQ(undone, 0);
    EXPECT_THROW(steps(true), std::runtime_error);
    EXPECT_EQ(undone, 1);
}
