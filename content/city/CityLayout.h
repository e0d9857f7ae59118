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

    /// Runs in a smooth curve through its points. A point that two streets share is a junction.
    struct Street {
        std::string name;
        RoadClass roadClass = RoadClass::Street;
        std::vector<Vec2> points;
        FIELDS(name, roadClass, points)
    };
    struct Profile {
        float width = 10;  ///< m, from kerb to kerb
        int lanes = 1;     ///< each way
        float laneWidth = 4;
        float speed = 50;  ///< km/h
        FIELDS(width, lanes, laneWidth, speed)
    };
    /// A block belongs to the district that has the nearest seed.
    struct Zone {
        District district = District::Midtown;
        std::vector<Vec2> seeds;
        FIELDS(district, seeds)
    };
    /// Loose places, each moved to the back of the nearest pavement.
    struct Sites {
        Vec2 plaza, fuelStation, repairStation, garage, busStop;
        std::vector<Vec2> missions, policeBays;
        FIELDS(plaza, fuelStation, repairStation, garage, busStop, missions, policeBays)
    };
    struct Ramp {
        Vec2 foot;
        float yaw = 0;
        Vec3 size{9, 2.4f, 15};
        float runUp = 200, landing = 150;  ///< m kept clear before the foot and after the lip
        FIELDS(foot, yaw, size, runUp, landing)
    };
    struct Landmark {
        enum class Kind { Needle, BigWheel, Lighthouse, Crane, Ship, Chimneys, WaterTower, Church, Turbine, HillSign };
        Kind kind = Kind::Needle;
        Vec2 place;
        float yaw = 0;
        FIELDS(kind, place, yaw)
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
    /// city or have fewer than two points, a park without paths, and yards that lie beside no street.
    Status Check() const;

    FIELDS(centre, profiles, pavementWidth, kerbHeight, cornerRadius, streets, zones, sites, ramps, landmarks,
           parkPaths, pond, boundary, coast, harbour)
    REQUIRED(streets, sites, boundary)
};
