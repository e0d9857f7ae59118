#pragma once

#include "engine/core/Color.h"
#include "engine/core/Result.h"
#include "engine/scene/Template.h"

/// A car that the computer drives in a mission.
struct RivalPlan {
    std::string car;     ///< its model
    std::string driver;  ///< a style of assets/ComputerDrivers.json
    Color paint;
    float lane = 0;   ///< m to the right of the middle of the road
    float ahead = 9;  ///< m before the players' front row, at the start

    FIELDS(car, driver, paint, lane, ahead)
};

/// That the car and the driver are known, and that it starts on the route, which runs `length` metres to its end:
/// `field` names the plan in the file.
Status CheckRival(const RivalPlan& plan, const std::string& field, float startAt, float length);

/// The name of a computer's car in the mission of the file `planName`, unique in the city: "<role> (<file name>)".
/// Those of assets/Missions/Race.json and Pursuit.json are the bare role ("Racer 1", "Suspect"), as rooms know them.
std::string RivalName(const std::string& planName, const std::string& role);
/// As "AI Vehicles/<name>", which a room may create.
void RegisterRival(const std::string& name, std::function<void(SceneObject& root)> build);
Shared<Template> RivalTemplate(const std::string& name);
/// All but the mission's own component.
void BuildRival(SceneObject& root, const RivalPlan& plan);
