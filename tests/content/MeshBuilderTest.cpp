/*
 * Judges built meshes by measurement instead of by comparing vertices. A signed volume reveals
 * holes and reversed faces, and vertex normals are held against the winding of their triangles.
 * Solids go through one table of shapes with known volumes, while flat surfaces and section
 * numbering have tests of their own.
 */
#include "content/kit/MeshBuilder.h"

#include <gtest/gtest.h>

namespace {

/// Signed, and measured from a point well outside, so that a hole or a face turned inwards changes it.
float Volume(const Mesh& mesh) {
    const auto corner = [&](size_t i) { return mesh.positions[mesh.indices[i]] - Vec3(7, 9, 11); };
    float volume = 0;
    // Each triangle forms a signed tetrahedron with the outside point; in a closed mesh the parts
    // beyond the solid cancel out.
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

bool NormalsAgreeWithFaces(const MeshBuilder& builder) {
    return std::ranges::all_of(builder.Faces(), [](const MeshBuilder::Face& face) {
        const auto& [a, b, c] = face.corners;
        const Vec3 facing = glm::normalize(Cross(b.position - a.position, c.position - a.position));
        // The bound of 0.7 lets a smoothed normal lean about 45 degrees from its face.
        return Dot(a.normal, facing) > 0.7f && Dot(b.normal, facing) > 0.7f && Dot(c.normal, facing) > 0.7f;
    });
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    const MeshBuilder::Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const MeshBuilder::Outline square = MeshBuilder::Rectangle({1, 1});
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } cases[] = {
        {"box",
         [](auto& b) {
             b.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& b) {
             // A core of 1, six slabs of 0.5, twelve edge wedges of 0.125 and eight corners of
             // 1/48 make the expected sum.
             b.BevelledBox({1, 0, 0}, Vec3(2), 0.5f);
         },
         1 + 3 + 1.5f + 1.f / 6},
        {"cylinder",
         [](auto& b) {
             b.Cylinder({0, 0, 0}, {0, 2, 0}, 1, 64);
         },
         2 * kPi},
        {"cone",
         [](auto& b) {
             b.Cone({1, 0, 0}, {1, 0, 3}, 1, 0, 64);
         },
         kPi},
        {"sphere",
         [](auto& b) {
             b.Sphere({0, 1, 0}, 1, 64);
         },
         4 * kPi / 3},
        {"concave prism", [&](auto& b) { b.Extrude(ell, 0, 2); }, 6},
        {"prism of a reversed outline",
         [&](auto& b) {
             b.Extrude({ell.rbegin(), ell.rend()}, 0, 2);
         },
         6},
        {"mitred sweep",
         [&](auto& b) {
             b.Sweep(square, {{0, 0, 0}, {0, 0, 3}, {2, 0, 3}});
         },
         5},
    };
    for (const auto& [name, add, volume] : cases) {
        MeshBuilder builder;
        add(builder);
        {
            // The transform holds while this object lives, so the block must end before the
            // mirroring below.
            const auto scope = builder.At({1, 0, 0}, FromEuler(10, 20, 30), {-2, 1, 1});
            add(builder);
        }
        builder.MirrorX();
        // The plain solid counts once and the one scaled by -2 twice; mirroring doubles those 3
        // volumes to 6. The tolerance, about 0.7% of the total, leaves room for round shapes built
        // from 64 flat sides.
        EXPECT_NEAR(Volume(*builder.Build()), volume * 6, volume * 0.04f) << name;
        EXPECT_TRUE(NormalsAgreeWithFaces(builder)) << name;
    }
}

TEST(MeshBuilder, FloorsAndRibbonsFaceUp) {
    MeshBuilder builder;
    builder.Floor({{0, 0}, {1, 0}, {1, 1}}, 0);
    // The same triangle wound the other way must still face up.
    builder.Floor({{1, 1}, {1, 0}, {0, 0}}, 0);
    builder.Ribbon({{-1, 0}, {1, 0}}, {{0, 0, 0}, {0, 0, 5}});
    ASSERT_EQ(builder.TriangleCount(), 4u);
    const Shared<Mesh> mesh = builder.Build();
    for (Vec3 normal : mesh->normals) EXPECT_NEAR(normal.y, 1, 1e-5f);
}

TEST(MeshBuilder, SectionsKeepTheirIndexThroughBuildAndAppend) {
    MeshBuilder builder;
    builder.section = 2;
    builder.Box({}, Vec3(1));
    builder.section = 0;
    builder.Triangle(Vec3(0), kUp, kRight);
    MeshBuilder copy;
    copy.Append(*builder.Build());

    const Shared<Mesh> mesh = copy.Build();
    ASSERT_EQ(mesh->sections.size(), 3u);
    // Sections are laid out by index, not in the order they were filled: the triangle's 3 indices
    // come before the box's 36, and the unused section 1 stays as an empty entry.
    EXPECT_EQ(mesh->sections[0].indexCount, 3u);
    EXPECT_EQ(mesh->sections[1].indexCount, 0u);
    EXPECT_EQ(mesh->sections[2].firstIndex, 3u);
    EXPECT_EQ(mesh->sections[2].indexCount, 36u);
}

}  // namespace
