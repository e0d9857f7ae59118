#pragma once

#include "content/city/CityMaterials.h"
#include "content/city/Plot.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "engine/core/Random.h"

/// Collects what the city's builders draw and make solid, into a few large meshes. Everything is given in the current
/// frame. The builders that it hands out are shared, so a colour and finish last only until the next call.
class CityCanvas {
public:
    using Outline = MeshBuilder::Outline;
    enum class Footing { Paved, Grassy };

    /// Makes a pose in the world the current frame, while it lives.
    class [[nodiscard]] Frame {
    public:
        Frame(CityCanvas& canvas, const Pose& pose) : canvas_(canvas), outer_(std::exchange(canvas.frame_, pose)) {}
        Frame(const Frame&) = delete;
        ~Frame() { canvas_.frame_ = outer_; }

    private:
        CityCanvas& canvas_;
        Pose outer_;
    };

    explicit CityCanvas(TimeOfDay time) : time_(time) {}

    RandomSource random{7};
    template <class List>
    auto Pick(const List& choices) {
        return choices[random.Int(0, choices.size())];
    }

    bool IsNight() const { return time_ == TimeOfDay::Night; }
    /// Nests a frame in the current one.
    Frame At(const Pose& pose) { return {*this, {frame_.ToWorld(pose.position), frame_.rotation * pose.rotation}}; }
    Frame At(Vec3 position, float yaw = 0) { return At({position, Yaw(yaw)}); }

    /// Seen from any distance; casts no shadow.
    MeshBuilder& Ground(Color color, Finish finish) { return Use(ground_, color, finish); }
    /// Lies on the ground, and is left out from afar.
    MeshBuilder& Paint(Color color, Finish finish = Finish::Marking) { return Use(paint_, color, finish); }
    /// Seen from any distance.
    MeshBuilder& Mass(Color color, Finish finish = Finish::Plain) { return Use(masses_, color, finish); }
    /// The size of a tree: seen from a few blocks away.
    MeshBuilder& Prop(Color color, Finish finish = Finish::Plain) { return Use(props_, color, finish); }
    /// Seen from nearby only.
    MeshBuilder& Detail(Color color, Finish finish = Finish::Plain) { return Use(details_, color, finish); }

    /// Unseen faces that cars drive on.
    MeshBuilder& Floor(Footing footing) { return Use(footing == Footing::Paved ? paved_ : grassy_); }
    /// Unseen faces that cars run into.
    MeshBuilder& Obstacle() { return Use(obstacles_); }
    /// A solid prism over a convex outline.
    void Solid(const Outline& outline, float height);
    /// The obstacle of a pole or a trunk.
    void Post(Vec3 foot, float radius, float height = 4);
    /// At night, a patch of lamplight on the ground under a point.
    void LightPool(Vec3 point, float radius, Color color);
    /// Covers the grass inside a convex, clockwise loop, however it rolls.
    void Gravel(const Polyline& loop);

    /// The outline of each solid, as a loop on the ground.
    std::vector<Polyline> Footprints() const;
    /// Adds renderers and colliders under `root`.
    void Build(SceneObject& root);

private:
    /// Paint that takes the shape of the ground, and so waits until all of that is drawn.
    struct Coat {
        Polyline loop;
        Color color;
        Finish finish;
    };

    void ApplyCoats();
    MeshBuilder& Use(MeshBuilder& builder, Color color = Colors::white, Finish finish = Finish::Plain);

    TimeOfDay time_;
    Pose frame_;
    MeshBuilder ground_, paint_, masses_, props_, details_, paved_, grassy_, obstacles_;
    std::vector<std::vector<Vec3>> solids_;
    std::vector<Coat> coats_;
};
