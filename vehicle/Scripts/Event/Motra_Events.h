#pragma once

#include <string>

#include "engine/core/Event.h"

class Motra_Camera;
class Motra_CarController;
class Motra_UIManager;
struct Contact;

/// What vehicles, the camera rig, the dashboard and the scene registry tell each other.
namespace Motra_Events {

/// Spawned is enabled and destroyed is disabled. A vehicle with a computer driver raises only the AI pair.
inline Event<Motra_CarController&> OnMotraSpawned, OnMotraDestroyed, OnMotraAISpawned, OnMotraAIDestroyed;
/// When a contact begins, and in every step while it lasts.
inline Event<Motra_CarController&, const Contact&> OnMotraCollision;
inline Event<Motra_Camera&> OnMotraCameraSpawned;
inline Event<Motra_UIManager&> OnMotraUISpawned, OnMotraUIDestroyed;
inline Event<const std::string&> OnMotraUIInformer;
inline Event<> OnBehaviorChanged;
/// In the frame after the player got another vehicle.
inline Event<> OnVehicleChanged;
inline Event<Motra_CarController&> OnVehicleChangedToVehicle;

inline void Event_OnMotraSpawned(Motra_CarController& vehicle) { OnMotraSpawned(vehicle); }
inline void Event_OnMotraDestroyed(Motra_CarController& vehicle) { OnMotraDestroyed(vehicle); }
inline void Event_OnMotraAISpawned(Motra_CarController& vehicle) { OnMotraAISpawned(vehicle); }
inline void Event_OnMotraAIDestroyed(Motra_CarController& vehicle) { OnMotraAIDestroyed(vehicle); }
inline void Event_OnMotraCollision(Motra_CarController& vehicle, const Contact& hit) { OnMotraCollision(vehicle, hit); }
inline void Event_OnMotraCameraSpawned(Motra_Camera& camera) { OnMotraCameraSpawned(camera); }
inline void Event_OnMotraUISpawned(Motra_UIManager& ui) { OnMotraUISpawned(ui); }
inline void Event_OnMotraUIDestroyed(Motra_UIManager& ui) { OnMotraUIDestroyed(ui); }
inline void Event_OnMotraUIInformer(const std::string& text) { OnMotraUIInformer(text); }
inline void Event_OnBehaviorChanged() { OnBehaviorChanged(); }
inline void Event_OnVehicleChanged() { OnVehicleChanged(); }
inline void Event_OnVehicleChangedToVehicle(Motra_CarController& vehicle) { OnVehicleChangedToVehicle(vehicle); }

}  // namespace Motra_Events
