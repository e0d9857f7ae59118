#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

/// A picture of a model for a button, painted without a GPU: plain colours in soft light, on a clear ground. The model
/// is seen along the z of `view`, and fills the picture.
Shared<Texture> PaintThumbnail(const SceneObject& model, Quat view, int width, int height);
