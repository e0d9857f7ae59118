#pragma once

#include "vehicle/Scripts/Base/Motra_Singleton.h"
#include "vehicle/Scripts/Inputs/Motra_Inputs.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

class InputAction;
struct InputMap;
struct Motra_InputActions;

/// Turns the player's devices or the touch controls into one driving sample a frame, and their buttons into events.
/// It outlives scene loads. A second one stays idle.
class Motra_InputManager : public Motra_Singleton<Motra_InputManager> {
    COMPONENT(Motra_InputManager, Motra_GenericComponent)
public:
    static inline Event<> OnGearShiftedUp, OnGearShiftedDown, OnGearShiftedToN;
    /// From 0; -1 is reverse.
    static inline Event<int> OnGearShiftedTo;
    static inline Event<Motra_Gearbox::TransmissionType> OnGearToggle;
    static inline Event<Motra_Gearbox::SemiAutomaticDNRPGear> OnAutomaticGear;
    static inline Event<> OnChangedCamera;
    static inline Event<bool> OnLookBackCamera, OnHoldOrbitCamera;
    static inline Event<> OnPressedLowBeamLights, OnPressedHighBeamLights;
    static inline Event<> OnPressedLeftIndicatorLights, OnPressedRightIndicatorLights, OnPressedIndicatorLights;
    static inline Event<> OnStartEngine, OnStopEngine;
    static inline Event<> OnSteeringHelper, OnTractionHelper, OnAngularDragHelper, OnABS, OnESP, OnTCS;
    static inline Event<> OnRecord, OnReplay, OnTrailerDetach, OnOptions;

    /// For the buttons on the screen, and for the devices' own.
    static void GearShiftUp() { OnGearShiftedUp(); }
    static void GearShiftDown() { OnGearShiftedDown(); }
    static void GearShiftToN() { OnGearShiftedToN(); }
    static void ToggleGear(Motra_Gearbox::TransmissionType type) { OnGearToggle(type); }
    static void AutomaticGear(Motra_Gearbox::SemiAutomaticDNRPGear gear) { OnAutomaticGear(gear); }
    static void ChangeCamera() { OnChangedCamera(); }
    static void LookBackCamera(bool state) { OnLookBackCamera(state); }
    static void HoldOrbitCamera(bool state) { OnHoldOrbitCamera(state); }
    static void LowBeamHeadlights() { OnPressedLowBeamLights(); }
    static void HighBeamHeadlights() { OnPressedHighBeamLights(); }
    static void IndicatorLeftlights() { OnPressedLeftIndicatorLights(); }
    static void IndicatorRightlights() { OnPressedRightIndicatorLights(); }
    static void Indicatorlights() { OnPressedIndicatorLights(); }
    static void StartEngine() { OnStartEngine(); }
    static void StopEngine() { OnStopEngine(); }
    static void SteeringHelper() { OnSteeringHelper(); }
    static void TractionHelper() { OnTractionHelper(); }
    static void AngularDragHelper() { OnAngularDragHelper(); }
    static void ABS() { OnABS(); }
    static void ESP() { OnESP(); }
    static void TCS() { OnTCS(); }
    static void Record() { OnRecord(); }
    static void Replay() { OnReplay(); }
    static void TrailDetach() { OnTrailerDetach(); }
    static void Options() { OnOptions(); }

    bool overrideInputs = false;  ///< the sample is not refilled

    const Shared<Motra_Inputs>& GetInputs() const { return inputs_; }
    /// That very object becomes the sample, and stays so after the override, when the devices write into it.
    void OverrideInputs(Shared<Motra_Inputs> sample);
    void DisableOverrideInputs() { overrideInputs = false; }

    FIELDS(overrideInputs)

private:
    struct Axis {
        const InputAction* action;
        float Motra_Inputs::*field;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    InputMap* FindMap(std::string_view name) const;
    void AttachDriving(InputMap& map);
    void AttachCamera(InputMap& map);
    void AttachReplay(InputMap& map);
    void OnPress(InputMap& map, std::string_view action, std::function<void()> raise);
    void WhileHeld(InputMap& map, std::string_view action, void (*raise)(bool));
    void ReadDevices();
    void ReadTouch();

    Shared<Motra_Inputs> inputs_ = std::make_shared<Motra_Inputs>();
    Shared<Motra_InputActions> actions_;  ///< while this is the one that listens
    std::vector<Axis> axes_;
    const InputAction* look_ = nullptr;
    std::optional<Tracked> subscriptions_;  ///< they all end with it
};
