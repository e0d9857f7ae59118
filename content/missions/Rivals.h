#pragma once

#include "engine/core/Color.h"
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

/// The name of a computer's car in the mission of the file `planName`, unique in the city: "<role> (<file name>)".
/// Those of assets/Missions/Race.json and Pursuit.json are the bare role ("Racer 1", "Suspect"), as rooms know them.
std::string RivalName(const std::string& planName, const std::string& role);
/// As "AI Vehicles/<name>", which a room may create.
void RegisterRival(const std::string& name, std::function<void(SceneObject& root)> build);
Shared<Template> RivalTemplate(const std::string& name);
/// All but the mission's own component.
void BuildRival(SceneObject& root, const RivalPlan& plan);
