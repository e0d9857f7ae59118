#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Mesh.h"

/// Makes a mesh out of shapes. Each shape is added through the current transform, in the current colour and section.
///
/// The corners of a face go clockwise seen from its front. Solids face outwards whichever way their outline runs.
/// Unless a shape is given texture coordinates, they are its own coordinates along the nearest axis, times `uvScale`.
class MeshBuilder {
public:
    struct Vertex {
        Vec3 position{};
        Vec3 normal{};
        Vec2 uv{};
        Color color = Colors::white;
    };
    struct Face {
        std::array<Vertex, 3> corners;
        int section = 0;
    };
    using Outline = std::vector<Vec2>;
    using Points = std::vector<Vec3>;
    enum class Ends { Open, Capped };

    /// Restores the transform when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Mat4& local);
        Scope(const Scope&) = delete;
        ~Scope() { builder_.transform = outer_; }

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };

    Mat4 transform{1};  ///< may mirror
    Color color = Colors::white;
    int section = 0;         ///< the index of the material; sections that are skipped come out empty
    float smoothAngle = 40;  ///< faces of one shape that meet at less than this share normals; 0 is flat shading
    Vec2 uvScale{1};         ///< texture repeats per metre

    /// `auto scope = builder.At(...)` nests a frame in the current one.
    Scope At(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

    // Faces

    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// From the bottom left, which gets `uvMin`, over the top left to the top right, which gets `uvMax`.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvMin, Vec2 uvMax);
    /// Roughly flat; may be concave.
    void Polygon(const Points& corners);
    /// A level polygon that faces up, from (x, z) points in either order.
    void Floor(const Outline& outline, float height);
    /// Finished vertices, with their own normals, texture coordinates and colours.
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// A sheet through rows of equal length. It faces you when its rows run upwards and follow each other to the right.
    void Grid(const std::vector<Points>& rows);

    // Solids

    void Box(Vec3 center, Vec3 size);
    void BevelledBox(Vec3 center, Vec3 size, float bevel);
    void Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12, Ends ends = Ends::Capped);
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12, Ends ends = Ends::Capped);
    void Sphere(Vec3 center, float radius, int sides = 12);
    /// A skin over closed rings of equal length.
    void Loft(const std::vector<Points>& rings, Ends ends = Ends::Capped);
    /// An upright prism over (x, z) points.
    void Extrude(const Outline& outline, float bottom, float top, Ends ends = Ends::Capped);
    /// Carries a closed (right, up) outline along a path, upright and mitred at the bends.
    void Sweep(const Outline& outline, const Points& path, Ends ends = Ends::Capped);
    /// The same for an open profile, such as a road's: drawn from left to right, it faces up.
    void Ribbon(const Outline& profile, const Points& path);
    /// Turns (radius, height) points about the y axis. A profile that rises faces outwards.
    void Lathe(const Outline& profile, int sides = 12);

    static Outline Circle(float radius, int sides);
    /// Centred on the origin, with its corners rounded in `steps` segments each.
    static Outline Rectangle(Vec2 size, float cornerRadius = 0, int steps = 1);

    // Whole meshes

    /// Adds a copy, tinted by the current colour; its sections count on from the current one.
    void Append(const MeshBuilder& other);
    void Append(const Mesh& mesh);
    /// Adds the mirror image, across x = 0, of the faces from `firstFace` on.
    void MirrorX(size_t firstFace = 0);
    /// Reshapes or recolours the faces from `firstFace` on.
    void EditVertices(const std::function<void(Vertex&)>& edit, size_t firstFace = 0);

    const std::vector<Face>& Faces() const { return faces_; }
    size_t TriangleCount() const { return faces_.size(); }
    /// Equal vertices are shared.
    Shared<Mesh> Build() const;

private:
    void AddFace(Face face);
    void AddGrid(const std::vector<Points>& rows);
    void SmoothFrom(size_t firstFace);

    std::vector<Face> faces_;
};
