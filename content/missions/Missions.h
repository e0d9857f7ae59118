#pragma once

#include "content/city/CityLayout.h"
#include "content/city/Polyline.h"
#include "content/ui/Icons.h"
#include "engine/core/Log.h"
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
        RULES({.field = "roads",
               .unit = "m",
               .least = 0,
               .most = kFarthest,
               .longest = kMostPlaces,
               .says = "along the roads, through these junctions (x, z), each within its junction's crossing"},
              {.field = "across",
               .unit = "m",
               .least = 0,
               .most = kFarthest,
               .longest = kMostPlaces,
               .says = "a curve through these places (x, z), over open ground"},
              {.field = "park",
               .unit = "m",
               .least = 0,
               .most = kFarthest,
               .longest = 2,
               .says = "along the park path that joins these two places (x, z), each 20 m off it at most"})
    };

    /// A player cannot leave a mission but by its end.
    static constexpr float kLongestTime = 3600;  ///< s, with what its pieces give
    /// Faster than any car flat out: a route longer than this covers in the mission's time cannot be driven.
    static constexpr float kFastest = 100;    ///< m/s
    static constexpr int kMostPlaces = 1000;  ///< of a route; the game's own have a dozen at most
    /// Of a place's coordinates, from 0: the city lies inside its boundary, within 2 km of the world's corner.
    static constexpr float kFarthest = 2000;  ///< m
    /// Of a win, in money: the dearest car costs 75,000, and the game's missions pay 3,000 to 6,000.
    static constexpr int kMostReward = 50000;

    std::string name;         ///< on the board, and the key of its record in a save
    std::string description;  ///< on the board
    std::string briefing;     ///< in the toast at the start
    int site = 0;             ///< of `CitySites::missions`
    float time = 0;           ///< s
    int reward = 0;
    bool traffic = true;
    std::vector<Leg> route;
    float startAt = 20;  ///< m along the route, of the front row; the second is 8 m behind
    /// How far a piece that stands by the route, a gate, a cone or a park place, may lie from it: a place on the far
    /// edge of the widest road's pavement is 13.5 m from the road's middle. A place farther off is a mistake, which
    /// moving it onto the route would hide.
    static constexpr float kMostOffRoute = 20;  ///< m

    /// Along the middle of the roads, and at their level throughout.
    Polyline Route() const;
    Pose Start() const { return Polylines::At(Route(), startAt); }

    FIELDS(name, description, briefing, site, time, reward, traffic, route, startAt)
    RULES({.field = "name",
           .shortest = 1,
           .longest = 40,
           .required = true,
           .says = "the board's title, and the key of the mission's record in saves"},
          {.field = "description", .longest = 400, .says = "the board's text"},
          {.field = "briefing", .longest = 200, .says = "the toast at the start"},
          {.field = "site",
           .least = 0,
           .most = CityLayout::kMostYards - 1,
           .required = true,
           .says = "its yard: its place in `sites.missions` of assets/CityLayout.json, counted from 0"},
          {.field = "time",
           .unit = "s",
           .least = 0,
           .most = kLongestTime,
           .aboveLeast = true,
           .required = true,
           .says = "to finish in; with what the gates or cones give, an hour at most"},
          {.field = "reward", .least = 0, .most = kMostReward, .says = "money paid for a win"},
          {.field = "traffic", .says = "whether traffic drives during it"},
          {.field = "route",
           .shortest = 1,
           .longest = kMostPlaces,
           .says = "its legs, in order, each one list of `roads`, `across` or `park`; 1,000 places at most in all"},
          {.field = "startAt",
           .unit = "m",
           .least = 0,
           .most = kFastest * kLongestTime,
           .says = "along the route, of the players' front row, short of its end; the second row is 8 m behind"})
};

/// How a decent player in the first car drives a route: each piece is reached in the time that the mission gives
/// by then, with a tenth to spare, by one who keeps to 108 km/h, takes each bend at 6 m/s² sideways, brakes at 6 m/s²
/// and speeds up at 3 m/s² from a standing start.
struct CoursePace {
    float top = 30;       ///< m/s
    float cornering = 6;  ///< m/s²
    float braking = 6;    ///< m/s²
    float pull = 3;       ///< m/s²
    float spare = 0.1f;   ///< of the time
};

/// A file of assets/Missions. Each kind adds its own members, such as the gates or the racers, and builds from them.
struct MissionFile : Asset {
    Ostrel::MissionType kind = Ostrel::MissionType::Checkpoint;  ///< which builder the file is read for
    MissionPlan mission;
    RULES({.field = "kind", .required = true, .says = "the kind of mission, which reads the rest of the file"},
          {.field = "mission", .required = true, .says = "what every kind has: the members of `mission` below"})

    /// What a player drives to: a gate, a cone or the finish.
    struct Piece {
        std::string field;  ///< that places it, as "gates.3.place"
        Vec3 place;
        float along = 0;  ///< m along the route
    };
    /// A course asks for driving: from the players' front row through its pieces in turn, as the crow flies, this far
    /// at least. Legs that double back over a few metres ask for none.
    static constexpr float kLeastDriving = 100;  ///< m
    /// Of each piece, ahead of the front row along the route: no car starts in one, nor has to turn round for it.
    static constexpr float kClearOfTheStart = 10;  ///< m
    /// Of a player who reaches each piece in time.
    static constexpr CoursePace kPace{};
    /// s from `from` metres along the route to each of `to`, which rise, at that pace.
    static std::vector<float> Times(const Polyline& route, float from, const std::vector<float>& to);

    /// The mission, and what belongs to its kind under its object.
    virtual void AddToCity() const = 0;
    /// What cannot make a mission, named by its field. Each file is checked as it is registered, so that a mistake
    /// stops the start before anything is built.
    Status Check() const;
    /// m, of the route that its plan makes.
    float RouteLength() const;

protected:
    /// The kind whose members it holds, which `kind` chose when its file was registered.
    virtual Ostrel::MissionType ReadAs() const = 0;
    /// The most seconds that the pieces of its kind add to the mission's time.
    virtual float SecondsGiven() const { return 0; }
    /// Its kind's own fields, along the route that the plan makes.
    virtual Status CheckKind(const Polyline& route) const = 0;
    /// Its pieces along the route, each with the seconds that reaching it gives. None for a pursuit, whose suspect
    /// drives away.
    virtual std::vector<std::pair<Piece, float>> Pieces(const Polyline& route) const = 0;
    /// Whether its pieces are reached in their order, as gates are, or in any, as cones are.
    virtual bool InOrder() const { return true; }

private:
    /// That its course can be played: its front row and every piece on ground that a car can reach, each piece ahead
    /// of the front row (and of the piece before it, in order), some driving asked for, and time to do it in.
    Status CheckCourse(const Polyline& route) const;
};

/// A file read as its kind and checked, for what its kind registers by it.
/// The names that it gives are looked up when it is read again as the data asset `planName`, once all is read. Its
/// route's length is logged, for a writer who places a finish or a cone by it.
template <class Plan>
Result<Shared<Plan>> ReadMissionFile(const std::string& planName, std::string_view text) {
    auto plan = std::make_shared<Plan>();
    if (const Status read = Json::Read(text, *plan, Resources::HandWritten()); !read) return Failure{read.Error()};
    if (const Status checked = plan->Check(); !checked) return Failure{checked.Error()};
    Log::Info("assets/{}.json: '{}', a route of {:.0f} m, which the players start {} m along", planName,
              plan->mission.name, plan->RouteLength(), plan->mission.startAt);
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
