#pragma once

#include <map>

#include "engine/ui/PointerListeners.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

class Button;

/// A pedal on the screen, whose value rises while it is held and falls when it is let go. A thumb that slips off keeps
/// holding it, and one that slides on to another pedal holds that instead.
class Motra_UIController : public Motra_UIComponent, public PressListener, public DragListener {
    COMPONENT(Motra_UIController, Motra_UIComponent)
public:
    static constexpr int kOrder = -2;

    Ref<Button> button;     ///< on the same object, if any; the pedal is dead while it is not interactable
    float input = 0;        ///< 0..1
    float sensitivity = 5;  ///< rise in a second
    float gravity = 5;      ///< fall in a second
    bool isPressing = false;

    FIELDS(button, input, sensitivity, gravity, isPressing)

private:
    void OnCreate() override;
    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override { MoveFinger(event.id, this); }
    void OnPointerUp(const PointerEvent& event) override { MoveFinger(event.id, nullptr); }
    void OnDrag(const PointerEvent& event) override;

    void MoveFinger(int id, Motra_UIController* pedal);
    void CountFingers(int change);
    void Rest();

    /// The fingers that came down here, each with the pedal that it is on now.
    std::map<int, Ref<Motra_UIController>> fingers_;
    int heldBy_ = 0;
};
