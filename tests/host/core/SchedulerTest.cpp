#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "host/core/Clock.h"
#include "host/core/Scheduler.h"

using namespace host;

class SchedulerTest : public ::testing::Test {
protected:
    VirtualClock clock;
    ScopedClock scoped{clock};
    Scheduler scheduler;
    std::string log;

    void turn(double ms) {
        clock.advance(ms);
        scheduler.runDue(clock.nowMs());
    }
};

TEST_F(SchedulerTest, TimeoutsRunInDueOrderNeverInsideTheSettingTurn) {
    scheduler.setTimeout([&] { log += "b"; }, 20);
    scheduler.setTimeout([&] { log += "a"; }, 10);
    scheduler.setTimeout([&] {
        log += "0";
        scheduler.setTimeout([&] { log += "z"; }, 0);  // due now, but waits for the next turn
    }, 0);
    turn(1);
    EXPECT_EQ(log, "0");
    turn(30);
    EXPECT_EQ(log, "0zab");
}

TEST_F(SchedulerTest, IntervalRepeatsAndClears) {
    Scheduler::TimerId id = scheduler.setInterval([&] { log += "i"; }, 100);
    turn(100);
    turn(50);
    turn(50);
    EXPECT_EQ(log, "ii");
    scheduler.clearTimer(id);
    turn(500);
    EXPECT_EQ(log, "ii");
}

TEST_F(SchedulerTest, PostedTasksRunAfterTimersInFifoOrderOnALaterTurn) {
    scheduler.post([&] {
        log += "p1";
        scheduler.post([&] { log += "p3"; });
    });
    scheduler.post([&] { log += "p2"; });
    scheduler.setTimeout([&] { log += "t"; }, 1);
    turn(1);
    EXPECT_EQ(log, "tp1p2");
    turn(1);
    EXPECT_EQ(log, "tp1p2p3");
}

TEST_F(SchedulerTest, AFailingTaskCostsTheOthersNothing) {
    scheduler.setTimeout([&] { throw std::runtime_error("timer"); }, 1);
    scheduler.post([&] { throw std::runtime_error("task"); });
    scheduler.post([&] { log += "b"; });
    clock.advance(1);
    // The loop's invoker catches per task: everything else still runs this turn.
    int failures = 0;
    scheduler.runDue(clock.nowMs(), [&](Scheduler::Task& task) {
        try {
            task();
        } catch (const std::runtime_error&) {
            ++failures;
        }
    });
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(log, "b");

    // Without a catching invoker the error propagates, and the tasks behind it wait for the next call.
    scheduler.post([&] { throw std::runtime_error("task"); });
    scheduler.post([&] { log += "c"; });
    EXPECT_THROW(turn(1), std::runtime_error);
    EXPECT_EQ(log, "b");
    turn(1);
    EXPECT_EQ(log, "bc");
}
