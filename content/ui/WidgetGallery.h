#pragma once

/// A scene with every widget of the kit at work, over a little street corner.
void BuildWidgetGallery();
