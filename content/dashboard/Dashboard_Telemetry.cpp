/*
 * Lays out the telemetry overlay: a card with three columns on the vehicle above four on its
 * wheels. It only creates the labels and stores them in Motra_Telemetry, whose refs decide what
 * each line is.
 */
#include "content/dashboard/Dashboard.h"
#include "vehicle/Scripts/Demo/Motra_Telemetry.h"

using namespace Ui;

namespace {

// Takes pointers to the refs because it fills them in; their order is the order of the lines. The
// fixed width keeps neighbouring columns still while figures change.
void AddLines(Parent parent, float width, std::initializer_list<Ref<Label>*> lines) {
    Layout& column = AddColumn(parent, "Lines", Spot::Sized(width, 0), 0);
    // A single space instead of nothing, so that a line has something to lay out before its first
    // value.
    for (Ref<Label>* line : lines)
        *line = &AddLabel(column, "Line", " ", Theme::caption.In(Theme::ink).Sized(13).Digits());
}

}  // namespace

void Dashboard::BuildTelemetry(SceneObject& root) {
    MakeCanvas(root, 1);
    auto& t = root.Add<Motra_Telemetry>();
    Image& card =
        AddImage(root, "Card", Spot::At(Anchor::TopLeft, {Theme::kMargin, 100}), Theme::panel, Theme::kControlRadius);
    MakeColumn(card, 14);

    Layout& vehicle = AddRow(card, "Vehicle");
    vehicle.EditStyle().align = Anchor::TopLeft;
    AddLines(vehicle, 190,
             {&t.physicalSpeed, &t.wheelSpeed, &t.engineRPM, &t.gear, &t.finalTorque, &t.controllable, &t.ABS, &t.ESP,
              &t.TCS});
    AddLines(vehicle, 160, {&t.throttle_P, &t.steer_P, &t.brake_P, &t.handbrake_P, &t.clutch_P});
    AddLines(vehicle, 160, {&t.throttle_V, &t.steer_V, &t.brake_V, &t.handbrake_V, &t.clutch_V});
    AddDivider(card);

    Layout& wheels = AddRow(card, "Wheels");
    // Sized before the loop, which hands out addresses inside the elements. Four columns of 125
    // come to about the width of the row above, 190 + 160 + 160.
    t.wheelInfos.resize(4);
    for (Motra_Telemetry::WheelInfo& w : t.wheelInfos)
        AddLines(wheels, 125,
                 {&w.wheelName, &w.RPM_Wheel, &w.Torque_Wheel, &w.Brake_Wheel, &w.Force_Wheel, &w.Angle_Wheel,
                  &w.Sideways_Wheel, &w.Forward_Wheel, &w.GroundHit_Wheel});
}
