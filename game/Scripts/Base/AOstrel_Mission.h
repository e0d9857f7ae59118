#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/SceneObject.h"

class Ostrel_MissionObjectivePosition;

/// What all missions have, free roam included.
class AOstrel_Mission : public Component {
    COMPONENT(AOstrel_Mission, Component)
public:
    bool startMissionInstantly = false;                            ///< without the countdown
    Ref<Ostrel_MissionObjectivePosition> transportToThisLocation;  ///< its children are the start slots
    std::string missionStartInfo = "Get Ready!";
    std::string missionCompletedInfo = "Success!";                            ///< empty: no toast
    std::string missionFailedInfo = "Failed!";                                ///< empty: no toast
    std::vector<Ref<SceneObject>> gameobjectsToEnable, gameobjectsToDisable;  ///< while it runs
    bool reenableMarkerAfterMission = true;
    float reenableMarkerInSeconds = 0;
    int countDown = 3;  ///< s
    bool timeLimited = false;
    float time = 60;      ///< s
    bool traffic = true;  ///< off: the roads are empty while it runs
    bool rewardPlayer = true;
    int reward = 10000;
    Shared<SoundClip> completedClip, failedClip;

    float percentage = -1;       ///< the progress that the HUD shows; -1 for none
    float percentageOver = 100;  ///< the progress that counts as complete
    Vec3 currentTarget;          ///< where the arrow points; zero for nowhere

    /// Prepares a run, when the mission becomes the current one.
    virtual void Initialize() {}
    int CountdownSeconds() const { return startMissionInstantly ? 0 : countDown; }
    /// Switches the two lists of objects for a run, or back.
    void SwitchObjects(bool running) const;

    FIELDS(startMissionInstantly, transportToThisLocation, missionStartInfo, missionCompletedInfo, missionFailedInfo,
           gameobjectsToEnable, gameobjectsToDisable, reenableMarkerAfterMission, reenableMarkerInSeconds, countDown,
           timeLimited, time, traffic, rewardPlayer, reward, completedClip, failedClip, percentage, percentageOver,
           currentTarget)
};
