#pragma once

#include <cstdint>

/// Time, in seconds. Game time follows the scale; real time does not.
class Clock {
public:
    static constexpr float kShortestStep = 0.002f, kLongestStep = 0.04f;

    /// Inside a physics step these two are the step's.
    static float FrameTime() { return now_.inStep ? now_.runningStep : now_.frameTime; }
    static double GameTime() { return now_.inStep ? now_.stepTime : now_.gameTime; }
    static double TimeInScene() { return GameTime() - now_.sceneStart; }

    static float RealFrameTime() { return now_.realFrameTime; }
    static double RealTime() { return now_.realTime; }
    static int64_t FrameCount() { return now_.frameCount; }

    static float StepLength() { return now_.stepLength; }
    static void SetStepLength(float seconds);
    static bool InStep() { return now_.inStep; }
    /// How far the frame lies past the last physics step, as a share of a step.
    static float StepBlend();

    /// 0 stops physics steps and game-time waits; frames go on.
    static float Scale() { return now_.scale; }
    static void SetScale(float scale);

    /// The frames a second that the window aims at; 0 or less follows the display.
    static int TargetFrameRate() { return now_.targetFrameRate; }
    static void SetTargetFrameRate(int rate) { now_.targetFrameRate = rate; }

private:
    friend class World;
    friend class Scenes;

    static void BeginFrame(double realSeconds);
    static bool IsStepDue();
    static void BeginStep();
    static void EndStep() { now_.inStep = false; }

    struct State {
        double realTime = 0, gameTime = 0, stepTime = 0, sceneStart = 0;
        float realFrameTime = 0, frameTime = 0, stepLength = 0.02f, runningStep = 0, scale = 1;
        int64_t frameCount = 0;
        int targetFrameRate = 0;
        bool inStep = false;
    };
    static State now_;
};
