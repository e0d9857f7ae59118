/*
 * Runs coroutines on a component and checks when they resume, what stops them and what they
 * release. Note waits once and then writes to the probes' journal, so its text lands among the
 * hook entries and shows its place in the frame. Tick counts its turns without end, for the tests
 * of stopping. Tests start routines on owner and move time on with Frame or Advance.
 */
#include <thread>

#include "engine/scene/Worker.h"
#include "tests/engine/scene/Probe.h"

namespace {

class Routines : public SceneTest {
protected:
    Routine Note(Wait wait, std::string text) {
        co_await wait;
        Probe::journal.push_back(text);
    }
    Routine Tick(std::function<void()> each) {
        for (;;) {
            ++ticks;
            each();
            co_await NextFrame();
        }
    }

    Probe& owner = SceneObject::Create("o").Add<Probe>();
    int ticks = 0;
};

TEST_F(Routines, ResumeAtTheirPlaceInTheFrame) {
    SceneObject::Create("f").Add<FrameProbe>();
    owner.Start(Note(EndOfFrame(), "end"));
    owner.Start(Note(Seconds(0), "zero"));
    owner.Start(Note(NextStep(), "step"));
    Probe::reactions["f.frame"] = [&](Probe&) { owner.Start(Note(NextFrame(), "next")); };
    Probe::Take();
    Frame(0.02);
    EXPECT_EQ(Probe::Take(), (Journal{"f.first", "f.step", "step", "f.frame", "zero", "f.late", "end"}));
    // One millisecond fills no physics step, so there is no f.step. The routine started inside the
    // last f.frame waits until now.
    Frame(0.001);
    EXPECT_EQ(Probe::Take(), (Journal{"f.frame", "next", "f.late"}));
}

TEST_F(Routines, ScaleZeroStopsStepsAndGameWaitsOnly) {
    owner.Start(Note(Seconds(0.5), "game"));
    owner.Start(Note(RealSeconds(0.5), "real"));
    owner.Start(Note(NextStep(), "step"));
    Probe::Take();
    Clock::SetScale(0);
    Advance(1);
    EXPECT_EQ(Probe::Take(), Journal{"real"});
    // At double speed, 0.25 real seconds make the 0.5 game seconds that are still to wait.
    Clock::SetScale(2);
    Advance(0.25);
    EXPECT_EQ(Probe::Take(), (Journal{"step", "game"}));
}

TEST_F(Routines, InsideAStepTimeIsTheSteps) {
    std::vector<std::pair<float, double>> seen;
    const auto watch = [](auto& into) -> Routine {
        for (;;) {
            co_await NextStep();
            into.emplace_back(Clock::FrameTime(), Clock::GameTime());
            // Takes effect within the same frame: 0.032 s holds one step of 0.02 and two of 0.005.
            // The 0.002 left over is 0.4 of a step.
            Clock::SetStepLength(0.005f);
        }
    };
    owner.Start(watch(seen));
    Frame(0.032);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, 0.02f);
    EXPECT_EQ(seen[2].first, 0.005f);
    EXPECT_NEAR(seen[2].second, 0.03, 1e-6);
    EXPECT_NEAR(Clock::StepBlend(), 0.4, 1e-4);
}

TEST_F(Routines, StopEvenFromInside) {
    RoutineHandle handle;
    // DestroyNow has to stay last, because owner is gone after it. What SetActive(false) does is
    // undone at the top of the next pass.
    const std::function<void()> stoppers[] = {
        [&] { handle.Stop(); },
        [&] { owner.StopRoutines(); },
        [&] { owner.Object().SetActive(false); },
        [&] { DestroyNow(&owner.Object()); },
    };
    for (const auto& stop : stoppers) {
        owner.Object().SetActive(true);
        ticks = 0;
        handle = owner.Start(Tick([&] { ticks == 3 ? stop() : void(); }));
        EXPECT_EQ(ticks, 1);
        Advance(0.2);
        EXPECT_EQ(ticks, 3);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, NestedOnesFinishInOrderAndUnwindWhenStopped) {
    // The lambda captures nothing, because a coroutine's frame keeps its parameters but not the
    // captures of its lambda.
    const auto outer = [](Routine first, Routine second, std::shared_ptr<int>) -> Routine {
        co_await first;
        co_await second;
    };
    const auto held = std::make_shared<int>();
    const auto handle = owner.Start(outer(Note(Seconds(1), "first"), Note(Seconds(1), "second"), held));
    Probe::Take();
    // The second wait begins only when the first is over, so it would end at 2 s.
    Advance(1.5);
    EXPECT_EQ(Probe::Take(), Journal{"first"});
    handle.Stop();
    EXPECT_EQ(held.use_count(), 1);
    Advance(1);
    EXPECT_EQ(Probe::Take(), Journal{});
}

TEST_F(Routines, TimedCallsKeepTimeAndOutlastDeactivation) {
    owner.Object().SetActive(false);
    EXPECT_FALSE(owner.Start(Tick([] {})).IsRunning());
    owner.Every(1, 0.25, [&] { ++ticks; });
    // Calls come at 1 s and then every 0.25 s: 1 + floor(10.1 / 0.25) = 41. The refused Tick has
    // added none.
    Advance(11.1, 7);
    EXPECT_EQ(ticks, 41);
    DestroyNow(&owner);
    Advance(1);
    EXPECT_EQ(ticks, 41);
}

TEST_F(Routines, WorkerTasksResumeOnTheMainThreadAndCancelWithTheirRoutine) {
    const auto compute = [](std::thread::id& worker, std::thread::id& resumed) -> Routine {
        WorkerTask task([](std::stop_token) { return std::this_thread::get_id(); });
        co_await task.Finished();
        worker = task.Take();
        resumed = std::this_thread::get_id();
    };
    std::thread::id worker, resumed;
    owner.Start(compute(worker, resumed));
    Frame();
    EXPECT_EQ(resumed, std::this_thread::get_id());
    EXPECT_NE(worker, resumed);

    const auto endless = [](std::shared_ptr<std::atomic<int>> stage) -> Routine {
        WorkerTask task([stage](std::stop_token stop) {
            for (*stage = 1; !stop.stop_requested();) std::this_thread::yield();
            return *stage = 2;
        });
        co_await task.Finished();
    };
    const auto stage = std::make_shared<std::atomic<int>>();
    const auto handle = owner.Start(endless(stage));
    while (*stage != 1) std::this_thread::yield();
    // The job is inside its loop by now, so the stop has to reach a job that is already running.
    handle.Stop();
    while (*stage != 2) std::this_thread::yield();  // the test times out if the job is never cancelled
}

}  // namespace
