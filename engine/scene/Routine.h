#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RoutineRun;

/// A function that can wait. `Component::Start` runs one; `co_await` on one runs it as part of the caller.
/// Take parameters by value, and do not make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() { Discard(); }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame_.promise().run = caller.promise().run;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {}

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : frame_(frame) {}
    void Discard() {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    Frame frame_;
};

/// What a routine can `co_await`.
class [[nodiscard]] Wait {
public:
    enum class For { Frame, Step, EndOfFrame, GameTime, RealTime };

    explicit Wait(For what, double seconds = 0) : what_(what), seconds_(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    For what_;
    double seconds_;
};

inline Wait NextFrame() { return Wait(Wait::For::Frame); }
/// Resumes after the solver and the contacts of the next physics step.
inline Wait NextStep() { return Wait(Wait::For::Step); }
inline Wait EndOfFrame() { return Wait(Wait::For::EndOfFrame); }
/// Game seconds; at least until the next frame.
inline Wait Seconds(double seconds) { return Wait(Wait::For::GameTime, seconds); }
inline Wait RealSeconds(double seconds) { return Wait(Wait::For::RealTime, seconds); }

/// Names a started routine or timed call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};
