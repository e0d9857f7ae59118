#pragma once

#include <functional>

#include "content/city/Plot.h"

/// The ground of one block behind its pavement, which is handed out in plots that do not overlap.
class Land {
public:
    /// `edge` is a clockwise loop.
    Land(Polyline edge, std::vector<Plot> reserved) : edge_(std::move(edge)), taken_(std::move(reserved)) {}

    /// False, and nothing changes, if the plot is not wholly on free land.
    bool Take(const Plot& plot);
    /// Goes round the edge and takes plots of the sizes that `nextSize` gives, or smaller ones where those do not fit.
    std::vector<Plot> TakeFrontage(const std::function<Vec2()>& nextSize, Vec2 smallest, float gap);
    /// Takes what plots are free on a grid that is square to the block's longest side.
    std::vector<Plot> TakeGrid(Vec2 size, float gap, size_t most = SIZE_MAX);

private:
    Polyline edge_;
    std::vector<Plot> taken_;
};
