#include "host/core/Scheduler.h"

#include <algorithm>
#include <cmath>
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
    if (it != mTimers.end()) mTimers.erase(it);
}

void Scheduler::post(Task task) {
    std::lock_guard lock(mPostedMutex);
    mPosted.push_back(std::move(task));
}

void Scheduler::runDue(double nowMs, const Invoker& invoke) {
    std::uint64_t turn = ++mTurn;
    std::vector<Task> posted;
    {
        std::lock_guard lock(mPostedMutex);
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
            if (due->dueMs <= nowMs) due->dueMs = nowMs + due->intervalMs;  // no burst after a stall
            due->armedInTurn = turn;
            due->order = mOrder++;
        } else {
            task = std::move(due->task);
            mTimers.erase(due);
        }
        invoke(task);
    }

    for (std::size_t i = 0; i < posted.size(); ++i) {
        try {
            invoke(posted[i]);
        } catch (...) {
            std::lock_guard lock(mPostedMutex);
            mPosted.insert(mPosted.begin(), std::make_move_iterator(posted.begin() + i + 1),
                           std::make_move_iterator(posted.end()));
            throw;
        }
    }
}

bool Scheduler::hasPending() const {
    std::lock_guard lock(mPostedMutex);
    return !mTimers.empty() || !mPosted.empty();
}

void Scheduler::clear() {
    const std::vector<Timer> timers = std::exchange(mTimers, {});
    std::vector<Task> posted;
    {
        std::lock_guard lock(mPostedMutex);
        posted.swap(mPosted);
    }
    // Let go here, out of the lists and the lock: a task may hold the last reference to an object whose
    // release sets a timer, posts or clears again.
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
