#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/SceneObject.h"

/// Named little animations of a widget's opacity, scale, place and angle, one at a time, in real time. The first plays
/// whenever the object is enabled; one that has ended holds its last values.
class StateAnimation : public Component {
    COMPONENT(StateAnimation, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    enum class Property {
        Alpha,  ///< of the object's group, or else its graphic
        Scale,
        X,  ///< canvas units from its own place
        Y,
        Angle  ///< degrees anticlockwise
    };
    struct Track {
        Property property = Property::Alpha;
        Curve curve;              ///< over seconds
        Ref<SceneObject> target;  ///< empty: the animation's own object
        FIELDS(property, curve, target)
    };
    struct State {
        std::string name;
        std::vector<Track> tracks;
        bool loop = false;
        FIELDS(name, tracks, loop)
    };

    std::vector<State> states;
    bool playOnEnable = true;

    /// From its start; an unknown name is logged.
    void Play(std::string_view name);
    /// Plays the current state from its start.
    void Restart();
    bool IsPlaying() const { return playing_; }

    FIELDS(states, playOnEnable, current_, time_, playing_, shifts_)

private:
    /// How far the animation has moved an object, which layout or other code may be moving too.
    struct Shift {
        Ref<SceneObject> object;
        Vec2 by;
        FIELDS(object, by)
    };

    void OnEnable() override;
    void OnFrame() override;
    void Show();
    void Apply(SceneObject& object, Property property, float value);
    void ShiftAlong(SceneObject& object, int axis, float distance);

    size_t current_ = 0;
    float time_ = 0;
    bool playing_ = false;
    std::vector<Shift> shifts_;
};
