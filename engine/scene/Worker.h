#pragma once

#include <functional>
#include <future>
#include <stop_token>

#include "engine/scene/Routine.h"

namespace Workers {

void Submit(std::function<void()> job);
/// In lockstep every task is finished one frame after it was awaited, however long that takes: a run can be repeated.
void SetLockstep(bool lockstep);
bool IsLockstep();

}  // namespace Workers

/// Work on another thread. The job owns copies of its data and touches no object, handle or service.
///
///     WorkerTask task([vertices = mesh.positions](std::stop_token) { return Measure(vertices); });
///     co_await task.Finished();
///     Use(task.Take());
///
/// The end of the task, as when its routine is stopped, cancels the job.
template <class T>
class WorkerTask {
public:
    template <class Job>
    explicit WorkerTask(Job job) {
        auto work = std::make_shared<std::packaged_task<T(std::stop_token)>>(std::move(job));
        result_ = work->get_future();
        Workers::Submit([work, token = stop_.get_token()] {
            if (!token.stop_requested()) (*work)(token);
        });
    }
    WorkerTask(const WorkerTask&) = delete;
    ~WorkerTask() { stop_.request_stop(); }

    Routine Finished() & {
        do co_await NextFrame();
        while (!Workers::IsLockstep() && result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
        result_.wait();
    }
    /// Once.
    T Take() { return result_.get(); }

private:
    std::stop_source stop_;
    std::future<T> result_;
};

template <class Job>
WorkerTask(Job) -> WorkerTask<std::invoke_result_t<Job, std::stop_token>>;
