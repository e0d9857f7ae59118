#pragma once

#include "vehicle/Scripts/Vehicle/Motra_Light.h"

/// A vehicle's light switches, which its lights read. Brake and reversing lights follow the vehicle by themselves.
class Motra_Lights : public Motra_Component {
    COMPONENT(Motra_Lights, Motra_Component)
public:
    std::vector<Ref<Motra_Light>> lights;
    bool lowBeamHeadlights = false, highBeamHeadlights = false;
    bool brakeLights = false, reverseLights = false;
    bool indicatorsLeft = false, indicatorsRight = false, indicatorsAll = false;
    float indicatorTimer = 0;  ///< s into the blink, which takes one
    bool tailLightFound = false, highBeamLightFound = false;
    bool highBeamWithLowBeamOnly = false;

    void RegisterLight(Motra_Light& light);
    /// Replaces the list with the lights under this object.
    void GetAllLights();
    std::vector<Motra_Light*> Headlights() const;
    /// With the tail lights.
    std::vector<Motra_Light*> Brakelights() const;
    std::vector<Motra_Light*> Reverselights() const;
    std::vector<Motra_Light*> Indicatorlights() const;
    bool IsBlinkLit() const { return indicatorTimer < 0.5f; }
    void Reload() override { indicatorTimer = 0; }

    FIELDS(lights, lowBeamHeadlights, highBeamHeadlights, brakeLights, reverseLights, indicatorsLeft, indicatorsRight,
           indicatorsAll, indicatorTimer, tailLightFound, highBeamLightFound, highBeamWithLowBeamOnly)

private:
    void FileInto(Motra_CarController& car) override;
    void OnFrame() override;
    void Blink();
    std::vector<Motra_Light*> OfTypes(std::initializer_list<Motra_Light::LightType> types) const;
};
