#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class WidgetGroup;

/// Brings a panel in each time that it is shown.
class Ostrel_UI_PanelTransition : public AOstrel_Component {
    COMPONENT(Ostrel_UI_PanelTransition, AOstrel_Component)
public:
    enum class TransitionType { None, Fade, Scale, Slide, FadeScale, FadeSlide, ScaleSlide, All };
    /// Where it comes from.
    enum class SlideDirection { Top, Bottom, Left, Right };
    /// From nothing, from a little too large, or between the two custom scales.
    enum class ScaleMode { ZoomIn, Pop, Custom };

    TransitionType transitionType = TransitionType::Fade;
    float duration = 0.3f;  ///< s
    ScaleMode scaleMode = ScaleMode::Pop;
    float customStartScale = 0.8f, customTargetScale = 1;
    SlideDirection slideDirection = SlideDirection::Top;
    float slideDistance = 100;  ///< canvas units
    bool useUnscaledTime = true;
    float autoFadeOutDelay = 0;  ///< s after which a panel that fades goes again; 0 is never

    bool NeedsFade() const;
    bool NeedsScale() const;
    bool NeedsSlide() const;
    static float EaseOutCubic(float t) { return 1 - (1 - t) * Square(1 - t); }

    void ResetToOriginalValues();
    Routine PlayTransition();
    Routine FadeOut();
    Routine AutoFadeOutRoutine();

    FIELDS(transitionType, duration, scaleMode, customStartScale, customTargetScale, slideDirection, slideDistance,
           useUnscaledTime, autoFadeOutDelay)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// 0 at the start of the entrance, 1 at its end.
    void ShowEntrance(float progress);
    float FrameTime() const { return useUnscaledTime ? Clock::RealFrameTime() : Clock::FrameTime(); }

    Ref<WidgetGroup> canvasGroup_;
    Vec3 originalScale_{1};
    Vec2 originalPosition_{};
    float originalAlpha_ = 1;
};
