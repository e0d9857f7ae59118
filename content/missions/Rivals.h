#pragma once

#include "content/city/Polyline.h"
#include "engine/core/Color.h"
#include "engine/core/Result.h"
#include "engine/scene/Template.h"

/// A car that the computer drives in a mission.
struct RivalPlan {
    /// Of a car's middle from the middle of the road: half the widest road, less half a car.
    static constexpr float kWidestLane = 8;  ///< m
    /// How much of the road a car takes on either side of its lane, so that it keeps off the kerb.
    static constexpr float kHalfCar = 1.1f;  ///< m
    /// Between the middles of two cars that start one behind the other: the longest car to race is 4.8 m long.
    static constexpr float kCarLength = 6;  ///< m

    std::string car;     ///< its model
    std::string driver;  ///< a style of assets/ComputerDrivers.json
    Color paint;
    float lane = 0;   ///< m to the right of the middle of the road
    float ahead = 9;  ///< m before the players' front row, at the start

    FIELDS(car, driver, paint, lane, ahead)
    RULES({.field = "car",
           .shortest = 1,
           .required = true,
           .names = "car a computer drives",
           .says = "its model: a car with a file in `assets/Cars/`"},
          {.field = "driver",
           .shortest = 1,
           .required = true,
           .names = "driver style",
           .says = "how it drives: a style of `assets/ComputerDrivers.json`"},
          {.field = "paint", .least = 0, .most = 1, .says = "its colour, [r, g, b] or [r, g, b, 1], or \"#RRGGBB\""},
          {.field = "paint.a", .least = 1, .most = 1, .says = "opaque: a see-through car is not seen"},
          {.field = "lane",
           .unit = "m",
           .least = -kWidestLane,
           .most = kWidestLane,
           .says =
               "to the right of the road's middle; on the narrowest road of its route, a car's width inside the kerb"},
          {.field = "ahead",
           .unit = "m",
           .least = kCarLength,
           .most = 1000,
           .says = "before the players' front row, at the start, a car's length at least; short of the route's end"})
};

/// That it starts on the route, which runs `length` metres to its end, and that its lane keeps to each road that the
/// route takes: `field` names the plan in the file. Its car and driver are names, looked up once every file is read.
Status CheckRival(const RivalPlan& plan, const std::string& field, const Polyline& route, float startAt, float length);
/// That no two of them start on each other: a car's width apart across the road, or its length along it.
Status CheckRivalsApart(const std::vector<RivalPlan>& plans, std::string_view field);
/// Registers the names that a rival's car and driver may be.
void RegisterRivalNames();

/// The name of a computer's car in the mission of the file `planName`, unique in the city: "<role> (<file name>)".
/// Those of assets/Missions/Race.json and Pursuit.json are the bare role ("Racer 1", "Suspect"), as rooms know them.
std::string RivalName(const std::string& planName, const std::string& role);
/// As "AI Vehicles/<name>", which a room may create.
void RegisterRival(const std::string& name, std::function<void(SceneObject& root)> build);
Shared<Template> RivalTemplate(const std::string& name);
/// All but the mission's own component.
void BuildRival(SceneObject& root, const RivalPlan& plan);
