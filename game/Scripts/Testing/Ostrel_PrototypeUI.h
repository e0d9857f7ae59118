#pragma once

#include "game/Scripts/Testing/Ostrel_PrototypeRunner.h"

class Dropdown;
class Label;

/// The keys, vehicle list and readout of an `Ostrel_PrototypeRunner`. It sits outside `rootCanvasObject`.
class Ostrel_PrototypeUI : public Component {
    COMPONENT(Ostrel_PrototypeUI, Component)
public:
    Ref<Ostrel_PrototypeRunner> runner;  ///< the scene's, unless given
    Ref<Dropdown> vehicleSelector;
    Ref<Label> telemetryText;
    Ref<SceneObject> rootCanvasObject;
    bool isVisible = true;  ///< while it is not, Tab is the only key

    FIELDS(runner, vehicleSelector, telemetryText, rootCanvasObject, isVisible)

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FillSelector();
    void HandleVehicleSpawned();
    void HandleKeys();
    void ShowReadout();

    std::string readout_;  ///< kept for its room
};
