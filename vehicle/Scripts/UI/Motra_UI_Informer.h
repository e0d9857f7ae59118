#pragma once

#include "vehicle/Scripts/Base/Motra_UIComponent.h"

class Label;
class WidgetGroup;

/// A line of text about the vehicle that shows for a moment.
class Motra_UI_Informer : public Motra_UIComponent {
    COMPONENT(Motra_UI_Informer, Motra_UIComponent)
public:
    static Motra_UI_Informer* Instance();

    Ref<Label> informerText, informerDescriptionText;
    Ref<WidgetGroup> cGroup;  ///< on the toast, which is not this object
    float timer = 3;          ///< s that a text stays
    float time = 0;           ///< s that are left

    void Display(std::string_view title, std::string_view description = "");

    FIELDS(informerText, informerDescriptionText, cGroup, timer, time)

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};
