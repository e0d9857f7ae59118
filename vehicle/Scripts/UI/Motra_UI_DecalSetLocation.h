/*
 * Stores a location and, on Upgrade, copies it to every decal button in the scenes.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "vehicle/Scripts/UI/Motra_UI_Decal.h"

/// Chooses where the decal buttons put their decals.
class Motra_UI_DecalSetLocation : public Motra_UIComponent {
    COMPONENT(Motra_UI_DecalSetLocation, Motra_UIComponent)
public:
    int location = 0;

    void SetLocation(int newLocation) { location = newLocation; }
    void Upgrade() {
        // Buttons on closed pages are inactive, and would keep their old location if the search
        // left them out.
        for (Motra_UI_Decal* button : Scenes::FindAll<Motra_UI_Decal>(Search::InactiveToo))
            button->SetLocation(location);
    }

    FIELDS(location)
};
