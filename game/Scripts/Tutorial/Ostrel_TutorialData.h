#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"

/// One tutorial: assets/Tutorials/<its id>.json.
struct Ostrel_TutorialData : Asset {
    /// Saved games refer to these by name.
    enum class TutorialID {
        DrivingControls_Basic,
        DrivingControls_Camera,
        DrivingControls_Handbrake,
        DrivingControls_Damage,
        MissionSystem_Overview,
        MissionSystem_Types,
        MissionSystem_Rewards,
        MissionSystem_TimeLimit,
        Multiplayer_Overview,
        Multiplayer_CreateRoom,
        Multiplayer_JoinRoom,
        Multiplayer_Missions,
        Progression_Money,
        Progression_VehiclePurchase,
        Progression_Customization,
        Progression_SaveSystem,
    };
    enum class TutorialCategory { DrivingControls, MissionSystem, Multiplayer, Progression };

    TutorialID tutorialID = TutorialID::DrivingControls_Basic;
    TutorialCategory category = TutorialCategory::DrivingControls;
    std::string tutorialTitle = "Tutorial";
    /// Rich text. The id of a binding in braces, or "{mission.key}", stands for the key that it has now.
    std::string tutorialDescription = "This is a tutorial.";
    std::string touchDescription;  ///< in its place while the controls are on the screen; empty if they are the same
    Shared<Texture> tutorialImage;
    bool pauseGameplay = false;
    bool canSkip = true;         ///< offers to skip all tutorials
    float autoDismissDelay = 8;  ///< real seconds

    /// The text for this player's device and keys.
    std::string Description() const;

    FIELDS(tutorialID, category, tutorialTitle, tutorialDescription, touchDescription, tutorialImage, pauseGameplay,
           canSkip, autoDismissDelay)
};
