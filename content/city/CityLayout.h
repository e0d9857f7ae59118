#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Result.h"

enum class RoadClass { Street, Avenue, Ring };
enum class District { Downtown, Midtown, Residential, Industrial, Park };

/// The plan of the city, from assets/CityLayout.json. Places are (x, z) in the world; +z is north.
struct CityLayout : Asset {
    static const CityLayout& Get();

    /// Nearer than this, the points of a street make no road between them.
    static constexpr float kShortestStep = 1;  ///< m
    /// How far a yard may lie off its street's line: 15 to 20 m lays it behind the kerb, with a margin either side.
    static constexpr Vec2 kYardReach{12, 25};  ///< m
    /// Of a place's coordinates, from 0: the world's ground reaches no farther.
    static constexpr float kFarthest = 2000;  ///< m
    /// Of missions, each with its yard, its board and its network view.
    static constexpr int kMostYards = 32;
    static constexpr size_t kMostPoints = 1000;  ///< of a line: a street, a path, the boundary
    /// Of the roads of a junction, next to each other: narrower, their kerbs would not turn round a corner.
    static constexpr float kNarrowestJunction = 30;  ///< degrees
    /// Between the corners of its junctions, for traffic to come out of one and settle before it turns off.
    static constexpr float kShortestRoad = 20;  ///< m

    /// Runs in a smooth curve through its points. A point that two streets share is a junction.
    struct Street {
        std::string name;
        RoadClass roadClass = RoadClass::Street;
        std::vector<Vec2> points;
        FIELDS(name, roadClass, points)
        RULES({.field = "name", .shortest = 1, .longest = 40, .says = "on the map"},
              {.field = "roadClass", .says = "which of `profiles` it is built to: Street, Avenue or Ring"},
              {.field = "points",
               .unit = "m",
               .least = 0,
               .most = kFarthest,
               .shortest = 2,
               .longest = kMostPoints,
               .required = true,
               .says = "(x, z), each 1 m at least from the one before it and inside the boundary"})
    };
    struct Profile {
        float width = 10;  ///< m, from kerb to kerb
        int lanes = 1;     ///< each way
        float laneWidth = 4;
        float speed = 50;  ///< km/h
        FIELDS(width, lanes, laneWidth, speed)
        RULES({.field = "width", .unit = "m", .least = 6, .most = 24, .says = "from kerb to kerb"},
              {.field = "lanes", .least = 1, .most = 3, .says = "each way, which fit between the kerbs"},
              {.field = "laneWidth", .unit = "m", .least = 2.5, .most = 5, .says = "each lane's"},
              {.field = "speed", .unit = "km/h", .least = 20, .most = 130, .says = "that traffic drives at"})
    };
    /// A block belongs to the district that has the nearest seed.
    struct Zone {
        District district = District::Midtown;
        std::vector<Vec2> seeds;
        FIELDS(district, seeds)
        RULES({.field = "district", .says = "what is built on its blocks"},
              {.field = "seeds",
               .unit = "m",
               .least = 0,
               .most = kFarthest,
               .shortest = 1,
               .longest = kMostPoints,
               .says = "(x, z); a block belongs to the district of the nearest"})
    };
    /// A loose place, and the size of the ground that is laid behind the pavement nearest it.
    struct Site {
        std::string field;  ///< in `sites`, as "missions.2"
        Vec2 place, size;
    };
    /// Loose places, each moved to the back of the nearest pavement.
    struct Sites {
        static constexpr Vec2 kPlazaSize{76, 64}, kForecourtSize{38, 32}, kMissionSize{36, 32}, kPoliceSize{14, 9},
            kBusShelterSize{7, 2.5f};  ///< m along the kerb, and back from it

        Vec2 plaza, fuelStation, repairStation, garage, busStop;
        std::vector<Vec2> missions, policeBays;
        /// All of them, the plaza first and the yards last.
        std::vector<Site> All() const;

        FIELDS(plaza, fuelStation, repairStation, garage, busStop, missions, policeBays)
        RULES(
            {.field = "plaza",
             .unit = "m",
             .least = 0,
             .most = kFarthest,
             .required = true,
             .says = "(x, z) where players start"},
            {.field = "fuelStation", .unit = "m", .least = 0, .most = kFarthest, .required = true, .says = "(x, z)"},
            {.field = "repairStation", .unit = "m", .least = 0, .most = kFarthest, .required = true, .says = "(x, z)"},
            {.field = "garage", .unit = "m", .least = 0, .most = kFarthest, .required = true, .says = "(x, z)"},
            {.field = "busStop", .unit = "m", .least = 0, .most = kFarthest, .required = true, .says = "(x, z)"},
            {.field = "missions",
             .unit = "m",
             .least = 0,
             .most = kFarthest,
             .longest = kMostYards,
             .says = "the missions' yards (x, z), each 12 to 25 m off the nearest street's line and clear of the other "
                     "sites"},
            {.field = "policeBays",
             .unit = "m",
             .least = 0,
             .most = kFarthest,
             .longest = 20,
             .says = "(x, z) where a police car waits, one car for each"})
    };
    struct Ramp {
        Vec2 foot;
        float yaw = 0;
        Vec3 size{9, 2.4f, 15};
        float runUp = 200, landing = 150;  ///< m kept clear before the foot and after the lip
        FIELDS(foot, yaw, size, runUp, landing)
        RULES({.field = "foot", .unit = "m", .least = 0, .most = kFarthest, .required = true, .says = "(x, z)"},
              {.field = "yaw", .unit = "degrees", .least = -360, .most = 360, .says = "clockwise from north"},
              {.field = "size", .unit = "m", .says = "[width, height of the lip, length]"},
              {.field = "size.x", .unit = "m", .least = 4, .most = 20, .says = "width"},
              {.field = "size.y", .unit = "m", .least = 0.5, .most = 8, .says = "height of the lip"},
              {.field = "size.z", .unit = "m", .least = 5, .most = 40, .says = "length"},
              {.field = "runUp", .unit = "m", .least = 20, .most = 400, .says = "kept clear before the foot"},
              {.field = "landing", .unit = "m", .least = 20, .most = 400, .says = "kept clear after the lip"})
    };
    struct Landmark {
        enum class Kind { Needle, BigWheel, Lighthouse, Crane, Ship, Chimneys, WaterTower, Church, Turbine, HillSign };
        Kind kind = Kind::Needle;
        Vec2 place;
        float yaw = 0;
        FIELDS(kind, place, yaw)
        RULES({.field = "kind", .says = "which landmark"},
              {.field = "place", .unit = "m", .least = 0, .most = kFarthest, .required = true, .says = "(x, z)"},
              {.field = "yaw", .unit = "degrees", .least = -360, .most = 360, .says = "clockwise from north"})
    };

    Vec2 centre;
    std::array<Profile, 3> profiles;  ///< by road class
    float pavementWidth = 4.5f, kerbHeight = 0.1f, cornerRadius = 8;
    std::vector<Street> streets;
    std::vector<Zone> zones;
    Sites sites;
    std::vector<Ramp> ramps;
    std::vector<Landmark> landmarks;
    std::vector<std::vector<Vec2>> parkPaths;
    Vec2 pond;
    std::vector<Vec2> boundary;  ///< a clockwise loop, all of which can be seen from the centre
    Vec2 coast;                  ///< the bearings from the centre between which the boundary meets the sea
    Vec2 harbour;                ///< those between which the coast is a quay

    /// What the city cannot be built from, named by its field: roads whose lanes do not fit, streets that leave the
    /// city or have fewer than two points, a park without paths, sites outside the city or on each other, and yards
    /// that lie beside no street.
    Status Check() const;
    /// What the streets cannot be built from as a network: a loop that meets no other street, a piece joined to none
    /// of the rest, roads that cross or come near without a junction (a street's end off its junction among them),
    /// roads too short between their junctions, and a junction whose roads part too narrowly. A dead end is built,
    /// with a turning circle.
    Status CheckStreets() const;

    FIELDS(centre, profiles, pavementWidth, kerbHeight, cornerRadius, streets, zones, sites, ramps, landmarks,
           parkPaths, pond, boundary, coast, harbour)
    RULES(
        {.field = "centre",
         .unit = "m",
         .least = 0,
         .most = kFarthest,
         .required = true,
         .says = "(x, z), from which all of the boundary can be seen"},
        {.field = "profiles", .says = "of the roads, by class: Street, Avenue, Ring"},
        {.field = "pavementWidth", .unit = "m", .least = 2, .most = 8, .says = "from the kerb to the buildings"},
        {.field = "kerbHeight", .unit = "m", .least = 0, .most = 0.3, .says = "that a car drives up"},
        {.field = "cornerRadius", .unit = "m", .least = 2, .most = 20, .says = "of the kerbs at a junction"},
        {.field = "streets",
         .shortest = 1,
         .longest = 500,
         .required = true,
         .says = "each a line through its points; a point that two share is a junction, the only place where two "
                 "roads meet, and every street is reached from every other"},
        {.field = "zones",
         .shortest = 1,
         .longest = 20,
         .required = true,
         .says = "the districts, Downtown among them, whose seeds' middle is the middle of the city's towers"},
        {.field = "sites", .required = true, .says = "loose places, each laid behind the nearest pavement"},
        {.field = "ramps", .longest = 20, .says = "jumps"},
        {.field = "landmarks", .longest = 100, .says = "to be seen from afar"},
        {.field = "parkPaths",
         .unit = "m",
         .least = 0,
         .most = kFarthest,
         .shortest = 1,
         .longest = 50,
         .says = "lines through (x, z) places, two at least each"},
        {.field = "pond", .unit = "m", .least = 0, .most = kFarthest, .required = true, .says = "(x, z), in the park"},
        {.field = "boundary",
         .unit = "m",
         .least = 0,
         .most = kFarthest,
         .shortest = 3,
         .longest = kMostPoints,
         .required = true,
         .says = "(x, z) places of a clockwise loop, all of which can be seen from the centre"},
        {.field = "coast",
         .unit = "degrees",
         .least = -360,
         .most = 360,
         .says = "the bearings from the centre between which the boundary meets the sea"},
        {.field = "harbour",
         .unit = "degrees",
         .least = -360,
         .most = 360,
         .says = "those between which the coast is a quay"})
};
