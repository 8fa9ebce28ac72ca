#pragma once
// The main loop's work list: timers (setTimeout/setInterval) and tasks posted from any thread
// (finished image decodes, deferred device events). Nothing runs inside the call that schedules it:
// the loop calls runDue() once per turn, on the main thread.
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <vector>

namespace host {

class Scheduler {
public:
    using Task = std::function<void()>;
    using TimerId = std::uint32_t;

    // The process-wide scheduler that the drivers run.
    static Scheduler& main();

    // Timers read time from the current clock. A delay below 1 ms (or NaN) counts as 1 ms, and a timer
    // never fires in the turn that set it.
    TimerId setTimeout(Task task, double delayMs);
    TimerId setInterval(Task task, double delayMs);
    void clearTimer(TimerId id);

    // Thread-safe: runs on the main thread in a later turn, after the timers due in that turn.
    void post(Task task);

    // A task made ready for posting ahead of time, while memory is there: its post then neither
    // allocates nor throws, for the report of a failure that may be the want of memory itself.
    class Prepared {
    public:
        Prepared() = default;
        explicit Prepared(Task task) { mNode.push_back(std::move(task)); }

    private:
        friend class Scheduler;
        std::list<Task> mNode;  // the one node of the posted list this task will take
    };
    // Thread-safe, as post(Task); a default-constructed Prepared posts nothing.
    void post(Prepared prepared) noexcept;

    // Runs the timers due at `nowMs` (in due-time order, then setting order) and then every task posted
    // before this call (FIFO). Work scheduled while this runs waits for the next turn.
    // Each piece of work is handed to `invoke`, so the loop can catch per task: one failing callback must
    // not cost the others their turn. If `invoke` lets an exception out, the posted tasks not yet run are
    // kept for the next call (timers not yet run stay registered anyway) and the exception propagates.
    using Invoker = std::function<void(Task&)>;
    void runDue(double nowMs, const Invoker& invoke = [](Task& task) { task(); });

    // True when something is waiting (timers not yet due included).
    bool hasPending() const;
    // The rounds of clear(): work that still schedules more as it goes after this many will never stop.
    static constexpr int CLEAR_ROUNDS = 16;
    // Drops every timer and task (tests and the end of a run start from a clean slate). A task may hold
    // the last reference to an object whose release sets a timer or posts (a screen ending its scope):
    // what the release schedules is dropped too, round after round, until nothing is left or CLEAR_ROUNDS
    // rounds have passed. Returns what is left, the work scheduled by the last round's release: 0 once
    // the scheduler is empty.
    std::size_t clear();

private:
    struct Timer {
        TimerId id;
        double dueMs;
        double intervalMs;  // 0: one-shot
        std::uint64_t order;
        Task task;
        std::uint64_t armedInTurn;
    };
    TimerId addTimer(Task task, double delayMs, bool repeat);

    std::vector<Timer> mTimers;
    TimerId mNextId = 1;
    std::uint64_t mOrder = 0;
    std::uint64_t mTurn = 0;

    mutable std::mutex mPostedMutex;
    // A list, so that a prepared task's node is spliced in without allocating.
    std::list<Task> mPosted;
};

// The platform's global timer functions, on Scheduler::main().
Scheduler::TimerId setTimeout(Scheduler::Task task, double delayMs);
Scheduler::TimerId setInterval(Scheduler::Task task, double delayMs);
void clearTimeout(Scheduler::TimerId id);
void clearInterval(Scheduler::TimerId id);

}  // namespace host
