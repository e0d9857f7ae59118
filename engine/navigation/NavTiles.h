#pragma once

#include "engine/navigation/NavMesh.h"

/// Turns triangles into polygons, one square tile at a time and only where there are any. Null if none result.
Shared<dtNavMesh> BuildNavTiles(const Mesh& surfaces, const NavMesh::Settings& settings);
