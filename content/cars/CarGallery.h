#pragma once

/// The scene `CarGallery`: every model, accessory and decal place in daylight, to look at.
void BuildCarGallery();
