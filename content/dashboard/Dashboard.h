#pragma once

#include "content/ui/Kit.h"

class Motra_UIManager;

/// Registers the templates of the dashboard and the telemetry overlay.
void RegisterDashboard();
/// Gives a scene with a driving camera its dial, touch controls and driving options, under all its other screens.
Motra_UIManager& AddDashboard();

/// A scrolling list of all controls for rebinding. `page` is covered while it waits for a key, and `header` is the row
/// that takes its reset button.
void AddBindingList(Ui::Parent page, Ui::Parent header);
/// A setting's row that picks among the four ways to steer by touch.
Layout& AddTouchSteeringChoice(Ui::Parent parent);

/// The parts of the dashboard's template.
namespace Dashboard {

void AddDial(Ui::Parent parent, Motra_UIManager& hud, Vec2 anchor, Vec2 inset, float scale);
void AddTouchControls(Motra_UIManager& hud);
void AddOptions(Motra_UIManager& hud);
void BuildTelemetry(SceneObject& root);

}  // namespace Dashboard
