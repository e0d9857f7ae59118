#pragma once

/// The HUD of a gameplay scene, with its pause screen.
///
/// It takes the top centre above the toasts, the top right corner and, for what is urgent, the middle. The other
/// corners and edges belong to the minimap, the chat and the dashboard.
void AddHud();
