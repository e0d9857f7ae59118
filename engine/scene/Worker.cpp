/*
 * Runs submitted jobs on at most two threads, which take them from one queue in order. Each of the
 * first two submissions starts a thread.
 */
#include "engine/scene/Worker.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/core/Services.h"

namespace {

class Pool {
public:
    void Submit(std::function<void()> job) {
        const std::lock_guard lock(mutex_);
        if (threads_.size() < kThreads) threads_.emplace_back([this](std::stop_token stop) { Run(stop); });
        jobs_.push_back(std::move(job));
        hasJob_.notify_one();
    }

    bool lockstep = false;

private:
    static constexpr size_t kThreads = 2;

    void Run(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        // After a stop request this wait still returns true while jobs are queued, so the queue is
        // emptied before the thread ends.
        while (hasJob_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
            const auto job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any hasJob_;
    std::deque<std::function<void()>> jobs_;
    // Declared last, so destroyed first: the threads are joined while the mutex and the queue
    // still exist.
    std::vector<std::jthread> threads_;
};

}  // namespace

void Workers::Submit(std::function<void()> job) { Service<Pool>().Submit(std::move(job)); }
void Workers::SetLockstep(bool lockstep) { Service<Pool>().lockstep = lockstep; }
bool Workers::IsLockstep() { return Service<Pool>().lockstep; }
