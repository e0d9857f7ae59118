#pragma once

#include "engine/navigation/NavMesh.h"

/// Leaves only the true bends of a line on the mesh. It may then stray off the mesh by up to `slack` metres.
void KeepTrueBends(const NavMesh& mesh, float slack, std::vector<Vec3>& line);
