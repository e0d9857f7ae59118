#pragma once

#include "engine/scene/Component.h"

/// The player's ears. Of several, the one enabled last hears; with none, the last place is kept.
class SoundListener : public Component {
    COMPONENT(SoundListener, Component)
public:
    static constexpr int kOrder = kEngineOrder;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
};
