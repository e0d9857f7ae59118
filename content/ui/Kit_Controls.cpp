/*
 * Builds the kit's controls from boxes, images and labels, adds the component that works them and
 * returns it. Sizes that the caller's spot leaves open are filled in first, then the visual parts
 * are made and handed to the control by pointer. Options, ranges and starting values come last,
 * when those parts are in place. Buttons take their colours from SetLook, which looks up the image
 * and labels on the finished object, so it too has to follow them.
 */
#include "content/ui/ClickSound.h"
#include "content/ui/Kit.h"
#include "engine/storage/Resources.h"

namespace Ui {
namespace {

constexpr float kFieldWidth = 240, kFieldPadding = 18;
constexpr int kPopupOrder = 30000;
constexpr Color kWarmShade{1, 0.84f, 0.55f};
// Takes the size of the body style but not its line height. Literal, so that a tag in an option's
// text is shown and not followed.
constexpr Theme::Type kOption{{.size = Theme::body.style.size, .literal = true}};

/// The sound comes first, since the control's own listeners may close the screen.
template <class T>
T& MakeControl(Parent widget, Graphic& face) {
    widget.object.Add<ClickSound>().clip = Resources::Load<SoundClip>("Sounds/Click");
    T& control = widget.object.Add<T>();
    // The face may be another object than the widget: a toggle passes its track and a slider its
    // knob, while the control itself sits on the larger box around them.
    control.face = &face;
    return control;
}

// Fills in only what the caller left open. A larger minimum width wins: 300 stays 300 for a field,
// while 0 becomes 240. A spot that grows gets no minimum, so several can share a narrow row.
Spot WithControlHeight(Spot spot, float leastWidth) {
    if (spot.FitsContent(1)) spot.size.y = Theme::kControlHeight;
    if (spot.FitsContent(0) && spot.grow == 0) spot.minSize.x = std::max(spot.minSize.x, leastWidth);
    return spot;
}

// Treats the axes apart, so a caller may set the width and still get the default height.
Spot WithFixedSize(Spot spot, Vec2 size) {
    for (const int axis : {0, 1})
        if (spot.FitsContent(axis)) spot.size[axis] = size[axis];
    return spot;
}

Image& AddKnob(Parent parent, float diameter) {
    Image& knob = AddImage(parent, "Knob", Spot::Sized(diameter, diameter), Colors::white, Image::kRound);
    knob.shadow = Colors::black.WithAlpha(0.3f);
    knob.shadowSize = 6;
    return knob;
}

Image& AddField(Parent parent, std::string name, const Spot& spot, Color color) {
    Image& box = AddImage(parent, std::move(name), WithControlHeight(spot, kFieldWidth), color, Theme::kControlRadius);
    box.outline = Theme::hairline;
    return box;
}

Toggle& AddOptionRow(Parent parent) {
    Image& row = AddImage(parent, "Row", Spot::Sized(0, 52), Colors::clear, Theme::kControlRadius - 3);
    // Off, because this row is the dropdown's template and not an option itself.
    row.Object().SetActive(false);
    // The check mark takes 12 + 22 = 34 units at the right, so an inset of 42 keeps the text 8
    // clear of it.
    AddLabel(row, "Text", "", kOption, Spot::Fill({12, 0, 42, 0}));
    Toggle& toggle = MakeControl<Toggle>(row, row);
    toggle.mark = &AddIcon(row, Icons::check, 22, Theme::accent, Spot::At(Anchor::Right, {12, 0}));
    return toggle;
}

// Needs a dropdown that already exists, and must run before SetOptions, as it supplies the list
// and the row template. The button on the popup itself closes the dropdown. It is added directly
// and not through MakeControl, so it has no click sound.
void AddPopup(Dropdown& dropdown) {
    SceneObject& popup = dropdown.Object().AddChild("Popup");
    popup.SetActive(false);
    MakeCanvas(popup, kPopupOrder);
    popup.Add<Button>().onClick.Bind(&dropdown, &Dropdown::Close);

    // The list clips its children, but not its own surface.
    ScrollView& list = AddScrollList(popup, "List", {});
    Image& surface = list.Object().Add<Image>();
    surface.color = Color::Hex(0x252e40);
    surface.cornerRadius = Theme::kControlRadius;
    surface.outline = Theme::hairline;
    surface.shadow = Colors::black.WithAlpha(0.4f);
    list.content->SetSpot(Spot::Along(Anchor::Top));
    list.thumb->Object().Parent()->Get<Widget>()->SetSpot(Spot::Along(Anchor::Right, 4, {3, 10}));
    MakeColumn(*list.content, Theme::kTight, 0);
    Animate(list, Entrance::Fade);

    dropdown.popup = &popup;
    dropdown.list = &list;
    dropdown.rowTemplate = &AddOptionRow(*list.content);
}

}  // namespace

Button& AddButton(Parent parent, std::string_view text, const ButtonOptions& options) {
    Widget& widget =
        AddBox(parent, options.name.empty() ? std::string(text) : options.name, WithControlHeight(options.spot, 112));
    return MakeButton(widget, text, options.look, options.icon);
}

// Turns an existing widget into a button. The face goes on that same object, because SetLook
// searches there for it.
Button& MakeButton(Parent widget, std::string_view text, Look look, Icons::Icon icon) {
    Image& face = widget.object.Add<Image>();
    face.cornerRadius = Theme::kControlRadius;
    face.catchesPointer = false;
    MakeRow(face, {icon ? 16.f : 20.f, 0, 20, 0}, 8).EditStyle().align = Anchor::Center;
    if (icon) AddIcon(face, icon, 26);
    AddLabel(face, "Text", text, Theme::body.Bold().Centered());
    Button& button = MakeControl<Button>(face, face);
    // Colours the labels that exist by now; one added later keeps its own colour until SetLook
    // runs again.
    SetLook(button, look);
    return button;
}

Button& AddIconButton(Parent parent, std::string name, Icons::Icon icon, Spot spot, Look look) {
    spot = WithFixedSize(spot, Vec2(Theme::kControlHeight));
    Image& face = AddImage(parent, std::move(name), spot, {}, Image::kRound);
    // Half the shorter side, but at least 20: a button of 56 gets an icon of 28, one of 30 gets 20
    // instead of 15. The spot must have its final size here.
    AddIcon(face, icon, std::max(std::round(std::min(spot.size.x, spot.size.y) / 2), 20.f));

    Button& button = MakeControl<Button>(face, face);
    SetLook(button, look);
    return button;
}

// Can be called again to change the look, since every property it touches is set for every look.
// The button's own object must have an Image, which is used without a check.
void SetLook(Button& button, Look look) {
    Image& face = *button.Object().Get<Image>();
    const bool primary = look == Look::Primary;
    switch (look) {
        case Look::Secondary: face.color = Theme::raised; break;
        case Look::Primary: face.color = Color::Hex(0xffc23d); break;
        case Look::Danger: face.color = Color::Hex(0xe2453f); break;
        case Look::Glass: face.color = Theme::glass; break;
        case Look::Plain: face.color = Colors::clear; break;
    }
    face.gradient = primary ? kWarmShade : Color{0.86f, 0.86f, 0.88f};
    face.outline = look == Look::Plain ? Colors::clear : Theme::hairline;
    face.shadow = primary ? Theme::accent.WithAlpha(0.16f) : Colors::clear;
    face.shadowSize = 12;
    button.hoverHighlight.a = primary ? 0.22f : 0.1f;
    // Hidden labels are included, or they would turn up later in the ink of the former look.
    for (Label* label : button.Object().GetAllInChildren<Label>(Search::InactiveToo))
        label->color = primary ? Theme::onAccent : Theme::ink;
}

Toggle& AddToggle(Parent parent, std::string name, bool on, Spot spot) {
    constexpr Vec2 kSwitch(64, 36);
    // The control covers 80 by 56 if the spot leaves its size open, which is easier to hit than
    // the 64 by 36 switch drawn in it.
    Widget& target = AddBox(parent, std::move(name), WithFixedSize(spot, {kSwitch.x + 16, Theme::kControlHeight}));
    Image& track = AddImage(target, "Track", Spot::At(Anchor::Right, {}, kSwitch), Theme::track, Image::kRound);
    Image& mark = AddImage(track, "On", Spot::Fill(), Theme::accent, Image::kRound);
    // The rail ends 18 short of the track on both sides. A knob of 28 centred on such an end
    // reaches 14 further, which leaves a rim of 4.
    Image& knob = AddKnob(AddBox(track, "Rail", Spot::Fill({kSwitch.y / 2, 0})), kSwitch.y - 8);

    Toggle& toggle = MakeControl<Toggle>(target, track);
    toggle.mark = &mark;
    toggle.knob = &knob.GetWidget();
    toggle.SetOnSilently(on);
    return toggle;
}

Slider& AddSlider(Parent parent, std::string name, float min, float max, float value, Spot spot) {
    constexpr float kKnob = 28;
    Widget& target = AddBox(parent, std::move(name), WithControlHeight(spot, kFieldWidth));
    // The track is one knob shorter than the box, so that a knob centred on its end stays inside:
    // a box of 240 has a track of 212, with 14 over at each side.
    const Spot across{.anchorMin = Anchor::Left, .anchorMax = Anchor::Right, .size = {-kKnob, 8}};
    Image& track = AddImage(target, "Track", across, Theme::track, Image::kRound);
    Image& fill = AddImage(track, "Fill", Spot::Fill(), Theme::accent, Image::kRound);
    Image& knob = AddKnob(track, kKnob);

    Slider& slider = MakeControl<Slider>(target, knob);
    slider.hoverHighlight = Theme::accent.WithAlpha(0.2f);
    slider.pressHighlight = Theme::accent.WithAlpha(0.45f);
    slider.track = &track.GetWidget();
    slider.fill = &fill.GetWidget();
    slider.handle = &knob.GetWidget();
    // The range goes first, so that the value is set against the slider's real limits.
    slider.SetRange(min, max);
    slider.SetValueSilently(value);
    return slider;
}

Dropdown& AddDropdown(Parent parent, std::string name, std::vector<std::string> options, Spot spot) {
    Image& box = AddField(parent, std::move(name), spot, Theme::raised);
    Dropdown& dropdown = MakeControl<Dropdown>(box, box);
    dropdown.caption = &AddLabel(box, "Text", "", kOption, Spot::Fill({kFieldPadding, 0, 46, 0}));
    AddIcon(box, Icons::down, 26, Theme::muted, Spot::At(Anchor::Right, {14, 0}));
    AddPopup(dropdown);
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

// Adds its component directly and not through MakeControl, so a text field makes no click sound
// and its face is set by hand.
TextField& AddTextField(Parent parent, std::string name, std::string_view placeholder, Spot spot) {
    Image& box = AddField(parent, std::move(name), spot, Theme::sunken);
    TextField& field = box.Object().Add<TextField>();
    field.face = &box;
    field.hoverHighlight.a = 0.04f;

    Image& ring = AddImage(box, "Focus", Spot::Fill(), Theme::accent, Theme::kControlRadius);
    ring.ringWidth = 2;
    // Text and placeholder sit in a clipping view, while the focus ring and the limit mark stay
    // outside it and are not cut off.
    Widget& view = AddBox(box, "View", Spot::Fill({kFieldPadding, 0}));
    view.clipsChildren = true;
    field.focusMark = &ring;
    field.placeholder =
        &AddLabel(view, "Placeholder", placeholder, Theme::body.In(Theme::muted.WithAlpha(0.7f)), Spot::Fill());
    field.label = &AddLabel(view, "Text", "", Theme::body.Literal(), Spot::Along(Anchor::Left));
    // A child of the label, so it moves along when the text scrolls.
    field.caret = &AddImage(*field.label, "Caret", Spot::At(Anchor::Left, {}, {2, 26}), Theme::accent);
    // Just over the field, at its right, clear of its text and of its caption.
    field.limitMark = &AddLabel(box, "Full", "FULL", Theme::overline.In(Theme::danger),
                                Spot::At(Anchor::TopRight, {kFieldPadding, -20}).Floating());
    field.SetTextSilently("");
    return field;
}

// There is room for one button per field, as a second would land on the first. The 48 of the
// button and 4 on either side make 56, the inset that the text view gets at its right.
Button& AddFieldButton(TextField& field, std::string name, Icons::Icon icon) {
    constexpr float kSize = 48, kInset = 4;
    Button& button =
        AddIconButton(field, std::move(name), icon, Spot::At(Anchor::Right, {kInset, 0}, Vec2(kSize)), Look::Plain);
    // The text stops short of the button, and scrolls there while typed.
    if (field.label)
        field.label->Object().Parent()->Get<Widget>()->SetSpot(Spot::Fill({kFieldPadding, 0, kSize + 2 * kInset, 0}));
    return button;
}

}  // namespace Ui
