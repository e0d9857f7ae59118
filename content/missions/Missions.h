#pragma once

#include "content/city/Polyline.h"
#include "content/ui/Icons.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"
#include "game/Scripts/Ostrel.h"

/// What every file in assets/Missions says of its mission.
struct MissionPlan {
    /// One of the three lists, of (x, z) places.
    struct Leg {
        std::vector<Vec2> roads;   ///< along the roads, through these junctions, each within the junction's size
        std::vector<Vec2> across;  ///< a curve through these, over open ground
        std::vector<Vec2> park;    ///< along the park path that joins these two, each on it
        FIELDS(roads, across, park)
    };

    std::string name;         ///< on the board, and the key of its record in a save; required
    std::string description;  ///< on the board
    std::string briefing;     ///< in the toast at the start
    int site = 0;             ///< of `CitySites::missions`; required
    float time = 0;           ///< s; required
    int reward = 0;
    bool traffic = true;
    std::vector<Leg> route;
    float startAt = 20;  ///< m along the route, of the front row; the second is 8 m behind

    /// A player cannot leave a mission but by its end.
    static constexpr float kLongestTime = 3600;  ///< s, with what its pieces give
    /// Faster than any car flat out: a route longer than this covers in the mission's time cannot be driven.
    static constexpr float kFastest = 100;    ///< m/s
    static constexpr int kMostPlaces = 1000;  ///< of a route; the game's own have a dozen at most
    /// How far a piece that stands by the route, a gate, a cone or a park place, may lie from it: a place on the far
    /// edge of the widest road's pavement is 13.5 m from the road's middle. A place farther off is a mistake, which
    /// moving it onto the route would hide.
    static constexpr float kMostOffRoute = 20;  ///< m

    /// Along the middle of the roads, and at their level throughout.
    Polyline Route() const;
    Pose Start() const { return Polylines::At(Route(), startAt); }

    FIELDS(name, description, briefing, site, time, reward, traffic, route, startAt)
    REQUIRED(name, site, time)
};

/// A file of assets/Missions. Each kind adds its own members, such as the gates or the racers, and builds from them.
struct MissionFile : Asset {
    Ostrel::MissionType kind = Ostrel::MissionType::Checkpoint;  ///< which builder the file is read for
    MissionPlan mission;
    REQUIRED(kind, mission)

    /// The mission, and what belongs to its kind under its object.
    virtual void AddToCity() const = 0;
    /// What cannot make a mission, named by its field. Each file is checked as it is registered, so that a mistake
    /// stops the start before anything is built.
    Status Check() const;

protected:
    /// The most seconds that the pieces of its kind add to the mission's time.
    virtual float SecondsGiven() const { return 0; }
    /// Its kind's own fields, along the route that the plan makes.
    virtual Status CheckKind(const Polyline& route) const = 0;
};

/// A file read as its kind and checked, for what its kind registers by it.
template <class Plan>
Result<Shared<Plan>> ReadMissionFile(std::string_view text) {
    auto plan = std::make_shared<Plan>();
    if (const Status read = Json::Read(text, *plan, Resources::HandWritten()); !read) return Failure{read.Error()};
    if (const Status checked = plan->Check(); !checked) return Failure{checked.Error()};
    return plan;
}

/// Raises a pose at the roads' level onto the park's hills, once the city has been built.
Pose OnTheGround(Pose pose);

/// Every file in assets/Missions, each read for its kind. Two may not share a yard, nor a name, which names the
/// mission's objects and its record in a save.
void RegisterMissions();
/// The missions, in the order of their yards: that is the order of the registry, by which the debug panel starts one in
/// a room, and of their network views.
std::vector<Shared<MissionFile>> MissionFiles();
/// From a city scene's builder, after the managers.
void AddMissionsToCity();

/// The switched-off object of a new mission, with its network view. It stands at the origin.
SceneObject& AddMissionObject(const MissionPlan& plan);
/// Fills the mission in from its plan, and gives it a start with four slots and a marker that shows `icon`.
void SetUpMission(AOstrel_MultiplayerMissionBase& mission, const MissionPlan& plan, Icons::Icon icon);

/// Sets a mission up in the city. What belongs to its kind goes under its object.
template <class Mission>
Mission& AddMission(const MissionPlan& plan, Icons::Icon icon) {
    Mission& mission = AddMissionObject(plan).Add<Mission>();
    SetUpMission(mission, plan, icon);
    return mission;
}
