#pragma once

#include "vehicle/Scripts/UI/Motra_UI_Choice.h"

class Motra_CarController;
class Motra_Gearbox;

/// The transmission of the player's vehicle: automatic, automatic with a lever, or manual.
class Motra_UI_SetGearbox : public Motra_UI_Choice {
    COMPONENT(Motra_UI_SetGearbox, Motra_UI_Choice)
public:
    Ref<Motra_CarController> currentCarController;

    /// Applies an item of the list.
    void GetGearbox(int index);

    FIELDS(currentCarController)

private:
    void OnCreate() override;
    int CurrentItem() override;

    Motra_Gearbox* FindGearbox();
};
