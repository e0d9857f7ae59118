/*
 * Gives a vehicle a driver run by the computer, and the route that it follows. The tuning comes
 * from one data asset: figures that all drivers share, and named styles that set the character of
 * each. AddComputerDriver copies both onto the driver and adds avoidance if the style asks for it,
 * while AddRoute spaces its waypoints by the same asset. RegisterComputerDrivers has to run before
 * any of this, as the others load the asset by the name that it registers.
 */
#include "content/vehicles/ComputerDriver.h"

#include "engine/storage/Resources.h"
#include "vehicle/Scripts/AI/Motra_AIDynamicObstacleAvoidance.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"

namespace {

// The initial values stand in for fields that nothing else sets, and a default Style also serves
// as the fallback for an unknown name. A new field needs its member, its place in FIELDS and its
// entry in RULES.
struct ComputerDrivers : Asset {
    struct Style {
        Motra_AI::BehaviourType behaviour = Motra_AI::BehaviourType::RaceWaypoints;
        float throttle = 1;     ///< the most that it uses
        float grip = 1;         ///< that it counts on in bends
        float foresight = 160;  ///< m; it must be able to brake within this
        float boldness = 3;     ///< 0..3
        float evasion = 6;      ///< how hard it steers round other vehicles

        FIELDS(behaviour, throttle, grip, foresight, boldness, evasion)
        RULES(
            {.field = "behaviour", .says = "what it does: RaceWaypoints follows its route, ChaseTarget the player"},
            {.field = "throttle", .least = 0, .most = 1, .aboveLeast = true, .says = "the most of it that it uses"},
            {.field = "grip", .least = 0.3, .most = 2, .says = "that it counts on in bends, as a share of the tyres'"},
            {.field = "foresight",
             .unit = "m",
             .least = 20,
             .most = 400,
             .says = "ahead, within which it must be able to brake"},
            {.field = "boldness", .least = 0, .most = 3, .says = "how near it comes to others"},
            {.field = "evasion",
             .least = 0,
             .most = 20,
             .says = "how hard it steers round other vehicles; 0 for not at all"})
    };

    // At these values a point counts as reached from 14 m away, though the next is only 8 m
    // further on, so a driver can have more than one point within reach.
    float waypointSpacing = 8, waypointReach = 14;   ///< m
    // At 1.8, full lock is asked for at 1 / 1.8 = 0.56 radians off course, about 32 degrees.
    float steering = 1.8f;                           ///< for each radian off course
    // The second is added for each km/h: at 100 km/h the driver looks 9 + 0.3 * 100 = 39 m along
    // its route.
    float minLookAhead = 9, lookAheadPerKph = 0.3f;  ///< m
    float pedalGain = 3;
    float obstacleRange = 45, obstacleFan = 16;  ///< m, degrees
    int obstacleRays = 13;
    std::map<std::string, Style> styles;

    FIELDS(waypointSpacing, waypointReach, steering, minLookAhead, lookAheadPerKph, pedalGain, obstacleRange,
           obstacleFan, obstacleRays, styles)
    RULES(
        {.field = "waypointSpacing", .unit = "m", .least = 2, .most = 30, .says = "between the points of a route"},
        {.field = "waypointReach", .unit = "m", .least = 4, .most = 40, .says = "from a point that counts as reached"},
        {.field = "steering", .least = 0.1, .most = 10, .says = "of the wheel's lock for each radian off course"},
        {.field = "minLookAhead", .unit = "m", .least = 2, .most = 50, .says = "that it looks along its route"},
        {.field = "lookAheadPerKph", .unit = "m", .least = 0, .most = 2, .says = "more, for each km/h"},
        {.field = "pedalGain", .least = 0.1, .most = 20, .says = "of the pedals for each km/h off its speed"},
        {.field = "obstacleRange", .unit = "m", .least = 5, .most = 150, .says = "within which it sees others"},
        {.field = "obstacleFan", .unit = "degrees", .least = 0, .most = 120, .says = "that its rays cover"},
        {.field = "obstacleRays", .least = 1, .most = 31, .says = "that it casts each tenth of a second"},
        {.field = "styles",
         .shortest = 1,
         .longest = 100,
         .says = "by name, which a rival's `driver` and the police name"})
};

// Needs the asset to have loaded, as the pointer is not tested here. FindDriverStyle does test it
// and can be called without that certainty.
const ComputerDrivers& Drivers() { return *Resources::Load<ComputerDrivers>("ComputerDrivers"); }

// Range, fan and number of rays are the same for all drivers; only the strength of the steering
// comes from the style.
void AddAvoidance(SceneObject& driver, float evasion) {
    auto& avoidance = driver.Add<Motra_AIDynamicObstacleAvoidance>();
    // AddBody puts a vehicle on the layer that the settings name, so one of these names has to
    // match it for the rays to find vehicles.
    avoidance.dynamicObstacleLayers = LayerMask::Named({"Motra_Vehicle", "Motra_Obstacle"});
    avoidance.detectionRadius = Drivers().obstacleRange;
    avoidance.raySpreadAngle = Drivers().obstacleFan;
    avoidance.forwardRayCount = Drivers().obstacleRays;
    // The rule for obstacleRays tells its reader of a tenth of a second, so change that text along
    // with this.
    avoidance.poolUpdateInterval = 0.1f;
    avoidance.steerSensitivity = evasion;
}

}  // namespace

void RegisterComputerDrivers() {
    Resources::AddData<ComputerDrivers>("ComputerDrivers");
    // The list is made when it is asked for, not at registration, and is empty if the asset does
    // not load.
    Resources::AddNames("driver style", [] {
        std::vector<std::string> styles;
        if (const auto drivers = Resources::Load<ComputerDrivers>("ComputerDrivers"))
            for (const auto& [name, style] : drivers->styles) styles.push_back(name);
        return styles;
    });
}

// Hands out copies of two fields, so the result does not depend on the asset staying loaded.
std::optional<DriverStyle> FindDriverStyle(const std::string& name) {
    const auto drivers = Resources::Load<ComputerDrivers>("ComputerDrivers");
    if (!drivers) return {};
    const auto found = drivers->styles.find(name);
    if (found == drivers->styles.end()) return {};
    return DriverStyle{found->second.behaviour, found->second.throttle};
}

Motra_AI& AddComputerDriver(const VehicleBuild& build, const std::string& styleName) {
    const ComputerDrivers& drivers = Drivers();
    const auto found = drivers.styles.find(styleName);
    // An unknown name is no error here, unlike in FindDriverStyle: the driver gets the default
    // style, which races along waypoints at full throttle with an evasion of 6. Either way this is
    // a copy.
    const ComputerDrivers::Style style = found == drivers.styles.end() ? ComputerDrivers::Style() : found->second;

    auto& driver = build.AddAddon<Motra_AI>();
    driver.behaviour = style.behaviour;
    driver.maxThrottle = style.throttle;
    driver.roadGrip = style.grip;
    driver.raceLookAhead = style.foresight;
    driver.agressiveness = style.boldness;
    driver.waypointReachThreshold = drivers.waypointReach;
    driver.steerSensitivity = drivers.steering;
    driver.minLookAhead = drivers.minLookAhead;
    driver.lookAheadPerKph = drivers.lookAheadPerKph;
    driver.kp = drivers.pedalGain;
    // The integral is never reset: one long straight would leave the driver deaf to the next bend.
    driver.ki = driver.kd = 0;
    // An evasion of 0 leaves the component out altogether, which also saves its rays.
    if (style.evasion > 0) AddAvoidance(driver.Object(), style.evasion);
    return driver;
}

// The loop must resample to at least two points: front and back need one to exist, and a lone
// point lies at distance 0 from itself and would be dropped.
Motra_AIWaypointsContainer& AddRoute(SceneObject& object, const Polyline& loop) {
    auto& route = object.Add<Motra_AIWaypointsContainer>();
    Polyline points = Polylines::Resampled(loop, Drivers().waypointSpacing);
    // A closed loop ends where it began. If 11 points come back with the last on top of the first,
    // 10 waypoints remain and the driver does not meet the same spot twice in a row.
    if (Distance(points.front(), points.back()) < 1) points.pop_back();
    for (Vec3 point : points) route.AddWaypoint(point);
    return route;
}
