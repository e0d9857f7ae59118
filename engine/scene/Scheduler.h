#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

/// One started routine. Internal to the engine.
struct RoutineRun {
    RoutineRun(Routine started, Component& startedBy, bool timed);

    void Resume();
    void Stop();

    Routine routine;
    Ref<Component> owner;
    bool isTimedCall;
    std::coroutine_handle<> waiting;  ///< the innermost of the routines that await each other
    Wait::For waitsFor = Wait::For::Frame;
    double due = 0;
    int64_t sinceFrame = 0;
    bool executing = false;
    bool ended = false;
};

/// Resumes routines when what they wait for has come, in the order they were started. Internal to the engine.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine, bool isTimedCall);
    void Stop(const Component& owner, bool timedCalls);

    void ResumeAfterStep();
    void ResumeInFrame();
    void ResumeAtEndOfFrame();

private:
    template <class Predicate>
    void Resume(Predicate isDue);

    std::vector<std::shared_ptr<RoutineRun>> runs_;
};
