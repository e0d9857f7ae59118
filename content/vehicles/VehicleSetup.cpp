#include "content/vehicles/VehicleSetup.h"

namespace {

/// A number of the setup, which is either more than `least` or, when `orLeast`, that much too, and `most` at most.
struct Bound {
    float value;
    std::string_view field;
    float least, most;
    bool orLeast = false;
};

Status CheckBounds(std::initializer_list<Bound> bounds) {
    for (const Bound& bound : bounds)
        if (!((bound.orLeast ? bound.value >= bound.least : bound.value > bound.least) && bound.value <= bound.most))
            return Fail("'{}': {}; it is {} {}, and {} at most", bound.field, bound.value,
                        bound.orLeast ? "at least" : "more than", bound.least, bound.most);
    return {};
}

Status CheckAxle(const VehicleSetup::Axle& axle, std::string_view name) {
    const auto field = [&](std::string_view member) { return fmt::format("{}.{}", name, member); };
    const std::string spring = field("spring"), damper = field("damper"), antiRoll = field("antiRoll"),
                      brakeTorque = field("brakeTorque"), power = field("powerMultiplier");
    return CheckBounds({{axle.spring, spring, 0, 1e6f},
                        {axle.damper, damper, 0, 1e5f, true},
                        {axle.antiRoll, antiRoll, 0, 1e5f, true},
                        {axle.brakeTorque, brakeTorque, 0, 1e5f, true},
                        {axle.powerMultiplier, power, 0, 10, true}});
}

}  // namespace

Status VehicleSetup::Check() const {
    if (Status checked = CheckBounds(
            {{mass, "mass", 0, kHeaviest},
             {yawRadius, "yawRadius", 0, 10},
             {drag, "drag", 0, 1, true},
             {downforce, "downforce", 0, 1000, true},
             {rollingResistance, "rollingResistance", 0, 1000, true},
             {engine.torque, "engine.torque", 0, 1e5f},
             {engine.idleRpm, "engine.idleRpm", 0, engine.peakRpm},
             {engine.peakRpm, "engine.peakRpm", engine.idleRpm, engine.maxRpm},
             {engine.maxRpm, "engine.maxRpm", engine.peakRpm, 30000},
             {engine.topSpeed, "engine.topSpeed", 0, 1000},
             {engine.response, "engine.response", 0, 100},
             {engine.coupling, "engine.coupling", 0, 100},
             {transmission.shiftDownRpm, "transmission.shiftDownRpm", engine.idleRpm, transmission.shiftUpRpm},
             {transmission.shiftUpRpm, "transmission.shiftUpRpm", transmission.shiftDownRpm, engine.maxRpm, true},
             {transmission.shiftTime, "transmission.shiftTime", 0, 5, true},
             {transmission.clutchInertia, "transmission.clutchInertia", 0, 100},
             {suspensionTravel, "suspensionTravel", 0, 2},
             {rollCenter, "rollCenter", -2, 2, true},
             {steeringLock, "steeringLock", 0, 80},
             {steeringSpeed, "steeringSpeed", 0, 100},
             {handbrakeTorque, "handbrakeTorque", 0, 1e5f, true},
             {steeringHelp, "steeringHelp", 0, 1, true},
             {nitrousBoost, "nitrousBoost", 1, kMostBoost, true}});
        !checked)
        return checked;
    const std::vector<float>& ratios = transmission.ratios;
    if (ratios.size() > kMostGears)
        return Fail("'transmission.ratios': {} gears; a gearbox has {} at most", ratios.size(), kMostGears);
    for (size_t i = 0; i < ratios.size(); ++i)
        if (!(ratios[i] > 0 && ratios[i] <= 20 && (i == 0 || ratios[i] < ratios[i - 1])))
            return Fail(
                "'transmission.ratios.{}': {}; each gear's ratio is more than 0, 20 at most, and below the "
                "one before",
                i, ratios[i]);
    if (Status checked = CheckAxle(front, "front"); !checked) return checked;
    return CheckAxle(rear, "rear");
}
