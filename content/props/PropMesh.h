#pragma once

#include <string_view>

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

/// A prop's mesh while it is drawn. `Painted` and its like choose the finish and colour of the next shapes.
class PropMesh : public MeshBuilder {
public:
    MeshBuilder& Painted(Color paint) { return Use(0, paint); }
    MeshBuilder& Glowing(Color light) { return Use(1, light); }
    /// For what lies flat on the ground.
    MeshBuilder& Marked(Color paint) { return Use(2, paint); }

    /// A box in slanting warning stripes, along x.
    void StripedBar(Vec3 center, Vec3 size, Color first = Palette::amber, Color second = Palette::plastic);
    /// A board that reads from both sides along z.
    void Sign(std::string_view text, Vec3 center, Vec3 size, Color paint);
    /// A painted rectangle around the origin.
    void Bay(Vec2 size, Color paint);

    MeshRenderer& AddTo(SceneObject& object) const;

private:
    MeshBuilder& Use(int finish, Color paint) {
        section = finish;
        color = paint;
        return *this;
    }
};

BoxCollider& AddSolidBox(SceneObject& object, Vec3 center, Vec3 size);
/// A trigger that stands on the object's origin.
void AddVolume(SceneObject& object, Vec3 size);
/// Two solid pillars, `width` apart along x, with a sign from `height` up across them.
void AddPortal(SceneObject& object, PropMesh& mesh, std::string_view text, Color color, float width, float height);
