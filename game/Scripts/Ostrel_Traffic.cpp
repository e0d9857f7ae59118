#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"

namespace Ostrel {

int TrafficCap(float density) {
    constexpr float kCarsAtNormalDensity = 26;
    constexpr int kFewestCars = 18, kMostCars = 50;
    return ClampInt(RoundToInt(density * kCarsAtNormalDensity), kFewestCars, kMostCars);
}

void SetTrafficDensity(float density) {
    Ostrel_SaveGameManager::UpdateSaveData([&](Ostrel_SaveData& record) { record.trafficDensity = density; });
    Save();
}

}  // namespace Ostrel
