#pragma once

/// The log console and the debug panel of a gameplay scene. The panel's screens are built only while the settings'
/// `enableDebugPanel` is on; its network view always is, so that clients number their views alike.
void AddDebugTools();
