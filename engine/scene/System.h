#pragma once

/// An engine subsystem that takes part in the frame from its construction on. Make one with `Service<T>()`.
class System {
public:
    /// Within each phase, systems run in this order.
    enum class Rank { Platform, Input, Network, Physics, Navigation, Ui, Render, Audio };

    explicit System(Rank rank);
    System(const System&) = delete;
    virtual ~System();

    Rank GetRank() const { return rank_; }

    virtual void OnFrameStart() {}
    /// Before the first physics step of a frame that has any.
    virtual void OnStepsBegin() {}
    /// After the components' step hooks.
    virtual void OnStep(float /*seconds*/) {}
    /// In every frame, before the components' frame hooks.
    virtual void OnStepsDone() {}
    /// After the components' late hooks, also when nothing is drawn: layout, particles, sound.
    virtual void OnLateFrame() {}
    /// Only in frames that are drawn.
    virtual void OnDraw() {}
    /// After the deferred destroys and a scene load.
    virtual void OnFrameEnd() {}

private:
    Rank rank_;
};
