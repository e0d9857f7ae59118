#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Motra_Camera;
class Motra_CarController;

/// Shows the demo's vehicles one at a time on one spot, and hands the chosen one to the player.
class Motra_CarSelectionExample : public Motra_GenericComponent {
    COMPONENT(Motra_CarSelectionExample, Motra_GenericComponent)
public:
    std::vector<Ref<Motra_CarController>> spawnedVehicles;
    Ref<SceneObject> spawnPosition;
    int selectedIndex = 0;
    Ref<Motra_Camera> MotraCamera;  ///< by default the scene's; a selection camera on it circles until the choice
    std::string nextScene;          ///< loaded after the choice, unless it is empty

    void NextVehicle() { Browse(1); }
    void PreviousVehicle() { Browse(-1); }
    void SelectVehicle();
    /// Parks the vehicle on the spot again.
    void DeSelectVehicle();

    FIELDS(spawnedVehicles, spawnPosition, selectedIndex, MotraCamera, nextScene)

private:
    void OnFirstFrame() override;

    void CreateVehicles();
    /// Shows the selected one alone.
    void SpawnVehicle() const;
    void Browse(int step);
    Motra_CarController* Selected() const;
    void Circle(bool circling) const;
};
