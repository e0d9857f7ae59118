#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

class Light;

/// Strobes the red lights in even seconds and the blue ones in odd seconds, while the siren is on.
class Motra_PoliceLights : public Motra_Component {
    COMPONENT(Motra_PoliceLights, Motra_Component)
public:
    enum class SirenMode { Off, On };

    SirenMode sirenMode = SirenMode::Off;
    std::vector<Ref<Light>> redLights, blueLights;

    void SetSiren(bool state) { sirenMode = state ? SirenMode::On : SirenMode::Off; }

    FIELDS(sirenMode, redLights, blueLights)

private:
    void OnFrame() override;
};
