#pragma once

#include "vehicle/Scripts/Base/Motra_UIComponent.h"

class Button;
class Graphic;
class Image;
class Label;
class Motra_CarController;

/// The dashboard of whichever vehicle the player drives, and the panels around it. Any widget may be missing.
class Motra_UIManager : public Motra_UIComponent {
    COMPONENT(Motra_UIManager, Motra_UIComponent)
public:
    struct SpeedOMeter {
        enum class TurnAxis { X, Y, Z };

        Ref<SceneObject> needle;
        TurnAxis turnAxis = TurnAxis::Z;
        float multiplierRotation = -0.0245f;  ///< degrees for a unit of input
        float defRotation = -1;               ///< degrees at rest; -1 until it is read from the needle
        float currentRotation = 0, input = 0;

        void Operate(float value);

        FIELDS(needle, turnAxis, multiplierRotation, defRotation, currentRotation, input)
    };

    static Motra_UIManager* Instance();
    /// "R", "N", or the gear counted from 1.
    static std::string GearName(const Motra_CarController& car);

    Ref<Motra_CarController> carController;
    Ref<SceneObject> dashboard, mobileControllers, customization, settings, rebindInputs;
    Ref<SceneObject> spawnVehicles, spawnPrototypeVehicles;
    Ref<SceneObject> dnrp, gearUp, gearDown;
    SpeedOMeter speedometer;  ///< shows the revs
    /// White while lit, and a faint black otherwise. An aid's lamp is lit while it steps in.
    Ref<Graphic> left, right, headlights, ESP, ABS, TCS;
    Ref<Image> NOS, gas;
    Ref<Label> speedText, speedUnitText, RPMText, gearText;
    Ref<SceneObject> recording, replaying;
    Ref<Button> rebindInputsButton;

    FIELDS(carController, dashboard, mobileControllers, customization, settings, rebindInputs, spawnVehicles,
           spawnPrototypeVehicles, dnrp, gearUp, gearDown, speedometer, left, right, headlights, ESP, ABS, TCS, NOS,
           gas, speedText, speedUnitText, RPMText, gearText, recording, replaying, rebindInputsButton)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void ToggleOptions();
    void ShowPanels() const;
    void ShowLamps() const;
    void ShowAddons() const;
    void ShowReadouts() const;
    void ShowGearControls() const;
};
