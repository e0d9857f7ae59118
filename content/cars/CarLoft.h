#pragma once

#include "content/cars/CarSkin.h"
#include "engine/core/Curve.h"

/// Turns the profiles of a `CarShape` into the bare surfaces of body and cabin.
class CarLoft {
public:
    using Points = MeshBuilder::Points;

    explicit CarLoft(const CarShape& shape);

    CarSkin Skin() const;
    /// The cabin's cross-section at a point of the rail, from the belt to the centre line.
    Points CabinSection(size_t index) const;
    /// The top of the body's side.
    Vec3 BeltAt(float z) const;
    float FloorAt(float z) const { return floor_.Evaluate(z); }

private:
    std::vector<float> Stations() const;
    Vec3 SidePoint(float z, Vec4 level) const;
    float DeckHeight(float x, float z) const;
    Vec3 BendEnds(Vec3 point, Vec4 level) const;
    Points BodySection(float z) const;

    void AddBody(CarSkin& skin) const;
    void AddEnd(CarSkin& skin, float z) const;
    void AddCabin(CarSkin& skin) const;
    CarFinish CabinFinish(int row, size_t strip) const;

    const CarShape& shape_;
    Curve halfWidth_, floor_, belt_, deck_, rise_;
};
