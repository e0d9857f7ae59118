#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class MeshRenderer;

/// Tints a mission marker by its state, so that it can be read from afar.
class Ostrel_MarkerVisualEffects : public AOstrel_Component {
    COMPONENT(Ostrel_MarkerVisualEffects, AOstrel_Component)
public:
    enum class MarkerState { Available, Cooldown, WaitingPlayers, InProgress, Disabled };

    std::vector<Ref<MeshRenderer>> renderers;  ///< each gets a material of its own
    Color colorAvailable{0, 1, 1};
    Color colorCooldown{1, 0, 0};  ///< also for too many players
    Color colorWaiting{1, 0.67f, 0};
    Color colorDisabled{0.5f, 0.5f, 0.5f};
    Color colorInProgress{0.6f, 0.2f, 0.8f};

    void SetMarkerState(MarkerState state);
    Color ColorOf(MarkerState state) const;

    FIELDS(renderers, colorAvailable, colorCooldown, colorWaiting, colorDisabled, colorInProgress, currentState_)

private:
    void OnCreate() override;
    void ApplyCurrentColor() const;

    MarkerState currentState_ = MarkerState::Available;
};
