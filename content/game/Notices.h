#pragma once

class SceneObject;

/// The canvas "Notices", over the scene's other screens: the toast at the top, and the place for tutorials at the left.
void AddNotices();

void BuildTutorialPopup(SceneObject& root);
