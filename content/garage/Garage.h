#pragma once

class Ostrel_MainMenuManager;

namespace Garage {

void Register();
/// The main menu: the showroom, its camera, the garage and its screens.
void BuildScene();
void AddScreens(Ostrel_MainMenuManager& garage);

}  // namespace Garage
