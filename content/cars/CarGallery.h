#pragma once

/// The scene `CarGallery`: every model, shop wheel and spoiler in daylight, to look at.
void BuildCarGallery();
