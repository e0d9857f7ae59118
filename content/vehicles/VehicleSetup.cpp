/*
 * Checks that a car's revs, shift points and gear ratios agree with each other, and reports the
 * first that does not.
 */
#include "content/vehicles/VehicleSetup.h"

Status VehicleSetup::Check() const {
    const auto order = [](float value, std::string_view field, float least, float most, bool orLeast) -> Status {
        // The test is negated as a whole so that a NaN, for which every comparison here is false,
        // is refused too.
        if (!((orLeast ? value >= least : value > least) && value <= most))
            return Fail("'{}': {}; it is {} {}, and {} at most", field, value, orLeast ? "at least" : "more than",
                        least, most);
        return {};
    };
    // Equal neighbours pass one check and fail the next: with both shifts at 3000 rpm,
    // `shiftDownRpm` passes and `shiftUpRpm` is reported.
    for (const Status& checked :
         {order(engine.idleRpm, "engine.idleRpm", 0, engine.peakRpm, false),
          order(engine.peakRpm, "engine.peakRpm", engine.idleRpm, engine.maxRpm, false),
          order(engine.maxRpm, "engine.maxRpm", engine.peakRpm, 30000, false),
          order(transmission.shiftDownRpm, "transmission.shiftDownRpm", engine.idleRpm, transmission.shiftUpRpm, true),
          order(transmission.shiftUpRpm, "transmission.shiftUpRpm", transmission.shiftDownRpm, engine.maxRpm, false)})
        if (!checked) return checked;
    const std::vector<float>& ratios = transmission.ratios;
    if (ratios.size() > kMostGears)
        return Fail("'transmission.ratios': {} gears; a gearbox has {} at most", ratios.size(), kMostGears);
    // Starting at the second gear lets an empty list or a single ratio pass. Two equal ratios
    // fail.
    for (size_t i = 1; i < ratios.size(); ++i)
        if (!(ratios[i] < ratios[i - 1]))
            return Fail("'transmission.ratios.{}': {}; each gear's ratio is below the one before", i, ratios[i]);
    return {};
}
