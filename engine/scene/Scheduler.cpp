/*
 * Steps coroutines along with the frame. Start runs a routine at once up to its first wait, the
 * wait notes in the run what it waits for, and the resume passes continue the runs whose wait is
 * over. Runs that have ended stay in the list until the end of the frame, so that routines can
 * start and stop others during a pass.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Clock.h"

RoutineRun::RoutineRun(Routine started, Component& startedBy, bool timed)
    : routine(std::move(started)), owner(&startedBy), isTimedCall(timed), waiting(routine.frame_) {
    routine.frame_.promise().run = this;
}

void RoutineRun::Resume() {
    executing = true;
    waiting.resume();
    executing = false;
    if (ended || routine.frame_.done()) Stop();
}

void RoutineRun::Stop() {
    ended = true;
    // A routine that stops itself is still executing, so its frame must not be discarded yet;
    // Resume calls Stop again once control is back.
    if (!executing) routine.Discard();
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineRun& run = *frame.promise().run;
    run.waiting = frame;
    run.waitsFor = what_;
    run.sinceFrame = Clock::FrameCount();
    // The margin keeps rounding from adding a frame to a wait of a whole number of frames.
    run.due = (what_ == For::RealTime ? Clock::RealTime() : Clock::GameTime()) + seconds_ - 1e-6;
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool isTimedCall) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine), owner, isTimedCall);
    runs_.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Scheduler::Stop(const Component& owner, bool timedCalls) {
    for (size_t i = 0; i < runs_.size(); ++i)
        if (runs_[i]->owner.Id() == owner.Id() && runs_[i]->isTimedCall == timedCalls) runs_[i]->Stop();
}

template <class Predicate>
void Scheduler::Resume(Predicate isDue) {
    // The count is taken first: a routine started during the pass has already run to its first
    // wait and is left for a later pass. Adding it may move the vector's storage, hence the index.
    for (size_t i = 0, count = runs_.size(); i < count; ++i)
        if (RoutineRun& run = *runs_[i]; !run.ended && isDue(run)) run.Resume();
}

void Scheduler::ResumeAfterStep() {
    Resume([](const RoutineRun& run) { return run.waitsFor == Wait::For::Step; });
}

void Scheduler::ResumeInFrame() {
    Resume([](const RoutineRun& run) {
        // A wait begun in this frame lasts into a later one, even a wait of zero seconds.
        if (run.sinceFrame == Clock::FrameCount()) return false;
        return run.waitsFor == Wait::For::Frame ||
               (run.waitsFor == Wait::For::GameTime && Clock::GameTime() >= run.due) ||
               (run.waitsFor == Wait::For::RealTime && Clock::RealTime() >= run.due);
    });
}

void Scheduler::ResumeAtEndOfFrame() {
    Resume([](const RoutineRun& run) { return run.waitsFor == Wait::For::EndOfFrame; });
    std::erase_if(runs_, [](const auto& run) { return run->ended; });
}
