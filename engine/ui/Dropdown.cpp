/*
 * Shows the options as rows cloned from a template, rebuilt at each opening, and keeps value_ an
 * index into options_. Changes of the value go through SetValueSilently(), which clamps it and
 * rewrites the caption; SetValue() adds the notification. Keys are captured on opening and
 * released on closing.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace {
constexpr float kGap = 6, kScreenMargin = 12, kTallestList = 420;  // canvas units
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    // Compared after clamping, so setting 9 while at the last of three options notifies nobody.
    if (value_ != before) onChanged(value_);
}

void Dropdown::SetValueSilently(int index) {
    // Without options the upper bound is 0, not -1.
    value_ = ClampInt(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
    if (caption) caption->SetText(SelectedText());
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open rows hold indexes into the old options.
    if (options != options_) Close();
    options_ = std::move(options);
    SetValueSilently(value_);
}

void Dropdown::Open() {
    if (IsOpen() || options_.empty() || !popup || !list || !rowTemplate) return;
    // Old rows go here and not in Close(), which runs inside a row's own event when that row is
    // picked.
    for (SceneObject* row : std::exchange(rows_, {})) DestroyNow(row);
    for (size_t i = 0; i < options_.size(); ++i) AddRow(static_cast<int>(i));
    popup->SetActive(true);
    Input::CaptureKeys(*this);  // so that Escape closes the list and nothing behind it
    PlaceList();
    list->CenterOn(*rows_[value_]->Get<Widget>());
}

void Dropdown::Close() {
    if (popup) popup->SetActive(false);
    Input::ReleaseKeys(*this);
}

void Dropdown::OnFrame() {
    Interactive::OnFrame();
    // The popup may have been made inactive without Close().
    if (!IsOpen()) return Input::ReleaseKeys(*this);
    for (const TypingEvent& event : Input::Typing())
        if (event.kind == TypingEvent::Kind::Cancel) return Close();
}

void Dropdown::OnDisable() {
    Interactive::OnDisable();
    Close();
}

void Dropdown::AddRow(int index) {
    SceneObject& row = rowTemplate->Object().Clone({.parent = rowTemplate->Object().Parent()});
    row.name = "Option";
    row.GetInChildren<Label>()->SetText(options_[index]);
    row.Get<Toggle>()->SetOnSilently(index == value_);
    row.Get<Toggle>()->onChanged.Subscribe(this, [this, index] { Pick(index); });
    row.SetActive(true);
    rows_.push_back(&row);
}

/// Below the box, or above it if there is more room there and the list needs it.
void Dropdown::PlaceList() {
    Canvas& canvas = *list->GetWidget().FindCanvas();
    const Rect box = GetWidget().ScreenRect().Mapped([&](Vec2 pixel) { return pixel / canvas.Density(); });
    const float below = box.min.y - kGap - kScreenMargin;
    const float above = canvas.GetWidget().Size().y - box.max.y - kGap - kScreenMargin;
    const float wanted = std::min(list->content->Size().y, kTallestList);
    // On a canvas 720 units high, a box from 200 to 240 leaves 182 below and 462 above, so a list
    // of 300 opens upward from 246.
    const bool down = wanted <= below || below >= above;

    const float height = std::min(wanted, down ? below : above);
    const Vec2 corner(box.min.x, down ? box.min.y - kGap - height : box.max.y + kGap);
    list->GetWidget().SetSpot(Spot::At(Anchor::BottomLeft, corner, {box.Size().x, height}));
}

void Dropdown::Pick(int index) {
    // Closed first, so that listeners of onChanged find the list shut.
    Close();
    SetValue(index);
}
