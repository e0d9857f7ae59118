#pragma once

#include "content/city/Plot.h"
#include "content/city/RoadGraph.h"

/// The places that the city keeps free for the game, all off the traffic lanes. Poses are on the ground (a car goes
/// above one by its ride height), and face the way a car there would.
struct CitySites {
    /// A paved yard by a road, with a building at its back.
    struct Forecourt {
        Plot plot;
        Pose bay;  ///< where a car is served: a trigger of up to 7 m square fits round it
    };
    struct Mission {
        Plot plot;
        Pose marker;                ///< with 6 m clear all round
        Pose board;                 ///< beside the marker, facing the road
        std::array<Pose, 4> slots;  ///< abreast behind the marker, facing the road
    };
    struct Ramp {
        Pose foot;   ///< the middle of its low edge, facing up it
        Vec3 size;   ///< width, height, length
        Pose start;  ///< of the run-up
        Plot strip;  ///< run-up, ramp and landing
    };

    static const CitySites& OfCity();
    CitySites(const CityLayout& layout, const RoadGraph& graph);

    Plot plaza;
    Pose spawn;  ///< on the plaza, in line with a lane of the avenue that runs through downtown to the sea
    std::array<Pose, 8> roomSpawns;
    Pose lobbyMarker;  ///< on the plaza, in view of the spawn and out of its way, with 6 m clear all round

    std::vector<Plot> policePlots;
    std::vector<Pose> policeBays;  ///< nosing out towards the road
    Forecourt fuelStation, repairStation, garage;
    std::vector<Mission> missions;  ///< by the ring road, downtown, in the industrial quarter, among the houses
    Plot busShelter;
    Pose busStop;  ///< the exception: on the kerbside lane, before the shelter
    std::vector<Ramp> ramps;
    std::vector<Pose> propSpots;  ///< each with a metre clear all round

    /// The plots that cars drive into from the road.
    std::vector<Plot> Yards() const;
};
