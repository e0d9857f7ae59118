#include "content/game/GameManagers.h"

#include "content/game/Notices.h"
#include "engine/storage/Resources.h"
#include "game/Data/Ostrel_ChangableWheels.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_MarkerManager.h"
#include "game/Scripts/Managers/Ostrel_MissionObjectiveManager.h"
#include "game/Scripts/Managers/Ostrel_MissionObjectivePositionsManager.h"
#include "game/Scripts/Managers/Ostrel_SoundtrackManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_FreeRoam_MP.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"

namespace {

using LevelType = Ostrel_SceneManager::LevelType;

/// On a root of its own, named after it.
template <class T>
T& AddManager() {
    return SceneObject::Create(std::string(T::kClassName)).Add<T>();
}

void DefineLayers() {
    const Ostrel_Settings names;
    for (const std::string& name :
         {names.layerOstrelMap, names.layerOstrelMinimapItem, names.layerOstrelTrailblazerObstacle,
          names.layerOstrelCheckpoint, names.layerOstrelMarker, names.layerOstrelProp})
        Layers::Define(name);
}

void BuildFreeRoam(SceneObject& root) {
    auto& mission = root.Add<Ostrel_MissionObjective_FreeRoam_MP>();
    mission.rewardPlayer = false;
    mission.reward = 0;
}

void AddSoundtrack() {
    auto& music = AddManager<Ostrel_SoundtrackManager>();
    music.garageSountracks = {Resources::Load<SoundClip>("Music/Garage")};
    music.casualSountracks = {Resources::Load<SoundClip>("Music/Driving")};
    music.pursuitSoundtracks = {Resources::Load<SoundClip>("Music/Pursuit")};
    music.maximumVolume = 1;  // so that the whole length of the slider acts
}

void AddTutorials() {
    auto& tutorials = AddManager<Ostrel_TutorialManager>();
    tutorials.allTutorials = Resources::LoadFolder<Ostrel_TutorialData>("Tutorials");
    tutorials.tutorialPopupPrefab = Ostrel_Settings::Instance()->tutorialPopupPrefab;
}

void AddMissionRegistries() {
    AddManager<Ostrel_MissionObjectiveManager>();
    AddManager<Ostrel_MissionObjectivePositionsManager>();
    AddManager<Ostrel_MarkerManager>();
}

}  // namespace

void RegisterGameData() {
    DefineLayers();
    Template::Register("Missions/FreeRoam", BuildFreeRoam);
    Template::Register("Screens/TutorialPopup", BuildTutorialPopup);

    Resources::AddData<Ostrel_Settings>(Ostrel_Settings::kName);
    Resources::AddData<Ostrel_PlayerVehicles>(Ostrel_PlayerVehicles::kName);
    Resources::AddCheck(Ostrel_PlayerVehicles::kName, [] {
        const auto cars = Resources::Load<Ostrel_PlayerVehicles>(Ostrel_PlayerVehicles::kName);
        const auto settings = Resources::Load<Ostrel_Settings>(Ostrel_Settings::kName);
        return cars && settings ? cars->CheckPrices(settings->defaultMoney) : Status();
    });
    Resources::AddData<Ostrel_ChangableWheels>(Ostrel_ChangableWheels::kName);
    for (const std::string& id : EnumNames::Of<Ostrel_TutorialData::TutorialID>().All())
        Resources::AddData<Ostrel_TutorialData>("Tutorials/" + id);
}

void AddGameManagers(LevelType levelType) {
    AddManager<Ostrel_SceneManager>().levelType = levelType;
    AddManager<Ostrel_SaveGameManager>();
    AddSoundtrack();
    AddTutorials();
    AddNotices();
    if (levelType == LevelType::Gameplay) AddMissionRegistries();
}
