#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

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

// A task that runs `onRelease` when its last copy goes.
Scheduler::Task releasing(std::function<void()> onRelease) {
    return [guard = std::shared_ptr<void>(nullptr, [onRelease = std::move(onRelease)](void*) { onRelease(); })] {};
}

// What clear() lets go may hold the last reference to something whose release schedules again (a screen
// ending its scope clears or sets a timer; a decode's callbacks post from the worker): by then clear has
// taken the work out of its lists and holds no lock, and what the release schedules is let go in turn.
TEST_F(SchedulerTest, WorkReleasedByClearIsClearedToo) {
    std::thread poster;
    bool postedInTime = false;
    scheduler.setTimeout(releasing([&] { scheduler.setTimeout([&] { log += "t"; }, 1); }), 10);
    scheduler.setTimeout(releasing([&] { scheduler.setTimeout(releasing([&] { log += "released"; }), 1); }), 20);
    scheduler.post(releasing([&] {
        // A post from another thread would wait for a lock that clear still held (on this thread, it
        // would deadlock).
        std::promise<void> posted;
        std::future<void> done = posted.get_future();
        poster = std::thread([&, posted = std::move(posted)]() mutable {
            scheduler.post([&] { log += "p"; });
            posted.set_value();
        });
        postedInTime = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    }));

    EXPECT_EQ(scheduler.clear(), 0u);
    poster.join();
    EXPECT_TRUE(postedInTime) << "clear let its tasks go while holding its lock";
    EXPECT_FALSE(scheduler.hasPending());
    turn(1);
    EXPECT_EQ(log, "released");
}

// Work whose every release schedules more would never stop: clear gives up after its rounds, and says how
// much is left instead of looping for ever.
TEST_F(SchedulerTest, ClearGivesUpOnWorkThatNeverStopsSchedulingAndSaysWhatIsLeft) {
    int releases = 0;
    bool stop = false;
    std::function<Scheduler::Task()> undying = [&] {
        return releasing([&] {
            ++releases;
            if (!stop) scheduler.post(undying());
        });
    };
    scheduler.post(undying());
    EXPECT_EQ(scheduler.clear(), 1u);
    EXPECT_EQ(releases, Scheduler::CLEAR_ROUNDS);
    EXPECT_TRUE(scheduler.hasPending());
    stop = true;
    EXPECT_EQ(scheduler.clear(), 0u);
}
