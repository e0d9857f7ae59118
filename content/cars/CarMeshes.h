#pragma once

#include "content/cars/CarLoft.h"
#include "content/cars/CarModel.h"

/// All that the cars of one model share.
struct CarMeshes {
    static constexpr float kDialOffset = 0.072f;  ///< m either side of `dials`
    static constexpr float kNeedleRest = 135;     ///< degrees anticlockwise from upright

    struct Part {
        CarModel::Pair<Shared<Mesh>> meshes;  ///< only `right` where there is one of it; null where there is none
        Vec3 origin{};                        ///< of the right one, in the car's frame
    };

    std::array<Part, kCarParts> parts;
    Shared<Mesh> interior;
    Pose steeringWheel, dials;
    float spoilerHalfSpan = 0;
    float spoilerDroop = 0;  ///< how much lower the surface is under a spoiler's legs than in the middle
    CarModel measurements;   ///< without objects

    /// Made on first use.
    static const CarMeshes& Of(const std::string& model);

    const Part& operator[](CarPart part) const { return parts[static_cast<size_t>(part)]; }
    Part& operator[](CarPart part) { return parts[static_cast<size_t>(part)]; }
};
