/*
 * Keeps timers in an unsorted vector, used without a lock, and posted tasks in a list behind a
 * mutex. runDue() raises the turn number, takes the whole posted list, fires the due timers one at
 * a time and then runs the tasks it took. The turn number stamped on each timer keeps one that is
 * set or re-armed during a turn from firing again in it.
 */
#include "host/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "host/core/Clock.h"

namespace host {

Scheduler& Scheduler::main() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::TimerId Scheduler::addTimer(Task task, double delayMs, bool repeat) {
    if (!(delayMs >= 1)) delayMs = 1;  // NaN and values below 1 behave as 1 ms
    TimerId id = mNextId++;
    double now = currentClock().nowMs();
    // mTurn is the turn in progress or the last one finished: a timer set by a callback fails
    // runDue()'s armedInTurn test until the next turn, even if already due.
    mTimers.push_back({id, now + delayMs, repeat ? delayMs : 0, mOrder++, std::move(task), mTurn});
    return id;
}

Scheduler::TimerId Scheduler::setTimeout(Task task, double delayMs) {
    return addTimer(std::move(task), delayMs, false);
}
Scheduler::TimerId Scheduler::setInterval(Task task, double delayMs) {
    return addTimer(std::move(task), delayMs, true);
}

void Scheduler::clearTimer(TimerId id) {
    auto it = std::find_if(mTimers.begin(), mTimers.end(), [&](const Timer& t) { return t.id == id; });
    // An id that is unknown or has already fired is ignored.
    if (it != mTimers.end()) mTimers.erase(it);
}

void Scheduler::post(Task task) { post(Prepared(std::move(task))); }

void Scheduler::post(Prepared prepared) noexcept {
    std::lock_guard lock(mPostedMutex);
    mPosted.splice(mPosted.end(), prepared.mNode);
}

void Scheduler::runDue(double nowMs, const Invoker& invoke) {
    std::uint64_t turn = ++mTurn;
    std::list<Task> posted;
    {
        std::lock_guard lock(mPostedMutex);
        // Taken whole under the lock and run without it, so a task can itself post without
        // deadlock; what it posts lands in mPosted for a later turn.
        posted.swap(mPosted);
    }

    // Timers: repeatedly pick the earliest due one armed before this turn. Picking one at a time keeps
    // clearTimer() and new timers from listeners well defined.
    for (;;) {
        auto due = mTimers.end();
        for (auto it = mTimers.begin(); it != mTimers.end(); ++it) {
            if (it->armedInTurn >= turn || it->dueMs > nowMs) continue;
            if (due == mTimers.end() || it->dueMs < due->dueMs ||
                (it->dueMs == due->dueMs && it->order < due->order))
                due = it;
        }
        if (due == mTimers.end()) break;
        Task task;
        if (due->intervalMs > 0) {
            task = due->task;  // the interval stays registered (it may clear itself while running)
            due->dueMs += due->intervalMs;
            // For a 10 ms interval due at 100: run at 105, it is next due at 110; run at 135, 110
            // has already passed, so it is due at 145.
            if (due->dueMs <= nowMs) due->dueMs = nowMs + due->intervalMs;  // no burst after a stall
            due->armedInTurn = turn;
            due->order = mOrder++;
        } else {
            // Moved out and erased before the call, because the callback may add or clear timers
            // and so invalidate `due`.
            task = std::move(due->task);
            mTimers.erase(due);
        }
        invoke(task);
    }

    for (auto task = posted.begin(); task != posted.end(); ++task) {
        try {
            invoke(*task);
        } catch (...) {
            std::lock_guard lock(mPostedMutex);
            // The tasks after the one that threw go back in front of those posted meanwhile, which
            // keeps the posting order; the one that threw is not retried.
            mPosted.splice(mPosted.begin(), posted, std::next(task), posted.end());
            throw;
        }
    }
}

bool Scheduler::hasPending() const {
    std::lock_guard lock(mPostedMutex);
    return !mTimers.empty() || !mPosted.empty();
}

std::size_t Scheduler::clear() {
    for (int round = 0; round < CLEAR_ROUNDS; ++round) {
        std::vector<Timer> timers = std::exchange(mTimers, {});
        std::list<Task> posted;
        {
            std::lock_guard lock(mPostedMutex);
            posted.swap(mPosted);
        }
        if (timers.empty() && posted.empty()) return 0;
        // Let go here, out of the lists and the lock: a release may set a timer, post or clear again.
        timers.clear();
        posted.clear();
    }
    std::lock_guard lock(mPostedMutex);
    return mTimers.size() + mPosted.size();
}

Scheduler::TimerId setTimeout(Scheduler::Task task, double delayMs) {
    return Scheduler::main().setTimeout(std::move(task), delayMs);
}
Scheduler::TimerId setInterval(Scheduler::Task task, double delayMs) {
    return Scheduler::main().setInterval(std::move(task), delayMs);
}
void clearTimeout(Scheduler::TimerId id) { Scheduler::main().clearTimer(id); }
void clearInterval(Scheduler::TimerId id) { Scheduler::main().clearTimer(id); }

}  // namespace host
