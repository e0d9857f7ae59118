#pragma once

class Ostrel_DebugPanel;
class SceneObject;

/// The tabs go under the panel's own object, which stays active, and their controls under `pages`.
void AddDebugTabs(Ostrel_DebugPanel& panel, SceneObject& pages);
