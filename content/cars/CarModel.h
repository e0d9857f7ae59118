#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/cars/WheelModel.h"

/// A car's looks and measurements: the objects that were built, and where things are. It only shows, and does
/// nothing. Places are in the car's frame: z forward, the origin on the ground midway between the axles.
/// What a model does not have is null.
struct CarModel {
    /// A panel that can come off. Its object sits on the hinge, unrotated.
    struct Panel {
        SceneObject* object = nullptr;
        Vec3 hingeAxis{};  ///< a positive turn about it opens the panel
        Bounds bounds;     ///< in the panel's own frame

        /// Whether a panel whose middle lies at `middle` from its hinge opens away from the body, towards `outwards`:
        /// a turn of 30 degrees about `hingeAxis` moves the middle within some 60 degrees of that way.
        static bool OpensTowards(Vec3 middle, Vec3 hingeAxis, Vec3 outwards);
        bool OpensTowards(Vec3 outwards) const { return OpensTowards(bounds.Center(), hingeAxis, outwards); }
    };
    /// The boot's lid is hinged where the deck meets the cabin, and opens up and back.
    static inline const Vec3 kBootHingeAxis = kRight, kBootOpensTowards{0, 1, -1};
    /// Light it through the emission of its renderer's only material.
    struct Lamp {
        MeshRenderer* renderer = nullptr;
        Vec3 position{};  ///< just outside the lens
    };
    struct Wheel {
        SceneObject* object = nullptr;   ///< at the hub, unrotated; its only child has the renderer
        SceneObject* caliper = nullptr;  ///< at the hub too, but not under the wheel: it steers and does not spin
        Vec3 position{};
        float radius = 0, width = 0;
    };
    /// For a projector that looks along its own z.
    struct DecalPlace {
        Pose pose;
        Vec3 size{};
    };
    template <class T>
    struct Pair {
        T left{}, right{};
    };

    SceneObject* body = nullptr;  ///< holds everything but the wheels, calipers and contact shadow
    MeshRenderer* shell = nullptr;
    MeshRenderer* glass = nullptr;
    MeshRenderer* interior = nullptr;
    MeshRenderer* contactShadow = nullptr;
    /// Shared by all cars of the model; it is the first material of the shell and of each panel.
    Shared<Material> paint;

    Panel bonnet, boot, frontBumper, rearBumper;
    Pair<Panel> doors;

    /// A traffic model has no reversing lamps.
    Pair<Lamp> headLamps, tailLamps, reverseLamps, frontIndicators, rearIndicators;
    Pair<Lamp> beacons;  ///< the red and the blue half of a police car's light bar

    /// Front left, front right, rear left, rear right. A trailer has two.
    std::vector<Wheel> wheels;
    float wheelbase = 0, track = 0;

    /// These turn about their own z, clockwise for the driver when the angle is negative. A needle's scale is 270°.
    SceneObject* steeringWheel = nullptr;
    SceneObject* revNeedle = nullptr;
    SceneObject* speedNeedle = nullptr;

    Vec3 driverCamera{}, hoodCamera{}, wheelCamera{};
    std::vector<Vec3> exhausts;  ///< the pipes point backwards
    Vec3 spoiler{}, siren{};     ///< on the surface
    Vec3 hitch{};                ///< a car's tow ball; a trailer's coupling, at the same height
    DecalPlace frontDecal, backDecal, leftDecal, rightDecal, neon;

    std::vector<Vec3> hull;  ///< points whose convex hull is the body's collider
    Bounds bounds;           ///< of the hull
};

/// Each is a table in assets/CarShapes/, whose `traffic` says whether it is for traffic. Nothing depends on their
/// order; a new one goes at the end.
inline constexpr std::array kCarModelNames{"Hatchback", "Coupe", "SUV", "Supercar", "Police",
                                           "Saloon",    "Taxi",  "Van", "Bus"};

/// Registers the tables in assets/CarShapes/.
void AddCarShapes();
/// Those of `kCarModelNames` that are for traffic, or those that are not, in its order. A traffic model has no panels,
/// calipers or interior.
std::vector<std::string> CarModelsWhere(bool traffic);

/// Builds a model as children of `parent`. Its meshes are made once and shared.
CarModel BuildCarModel(SceneObject& parent, const std::string& name);
/// A box trailer with its origin under its axle. It has a shell, tail lamps, rear indicators and two wheels.
CarModel BuildTrailerModel(SceneObject& parent);

inline constexpr int kSpoilerStyles = 3;
/// Builds spoiler 0..2 to fit a model, in its place. The first material is the model's paint.
MeshRenderer& BuildSpoiler(SceneObject& parent, const std::string& model, int style);

inline constexpr int kSirenStyles = 2;
/// Builds a light bar (0) or a pair of domes (1) that stands on `parent`'s origin, and gives its red and blue lamp.
CarModel::Pair<CarModel::Lamp> BuildSiren(SceneObject& parent, int style);
