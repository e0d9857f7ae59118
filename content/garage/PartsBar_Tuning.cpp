/*
 * Fills the tuning page with two tables that take turns, suspension sliders and colour sliders,
 * beside a column of switches. Both tables have headed columns over an upper and a lower row, with
 * the captions in the first column. A suspension slider reports to a widget of its own, while the
 * colour sliders are handed to two pickers, one for each row.
 */
#include "content/garage/PartsBar.h"
#include "vehicle/Scripts/UI/Motra_ColorPickerBySliders.h"
#include "vehicle/Scripts/UI/Motra_UI_CustomizationSlider.h"

using namespace Ui;

namespace {

using enum Motra_UI_CustomizationSlider::CustomizationClass;
using Setting = Motra_UI_CustomizationSlider::CustomizationClass;

// The captions take their height from here too, which keeps them level with their sliders.
constexpr Spot kSlider{.size = {0, 48}, .grow = 1};

struct Adjustment {
    const char* name;
    Setting front, rear;
    float min, max;
};

// Each range holds every car's own value.
constexpr Adjustment kAdjustments[] = {
    {"HEIGHT", SuspensionTargets_Front, SuspensionTargets_Rear, 0.25f, 0.75f},
    {"TRAVEL", SuspensionDistances_Front, SuspensionDistances_Rear, 0.12f, 0.34f},
    {"SPRINGS", SuspensionSprings_Front, SuspensionSprings_Rear, 15000, 70000},
    {"DAMPERS", SuspensionDampers_Front, SuspensionDampers_Rear, 1200, 6000},
    {"CAMBER", Cambers_Front, Cambers_Rear, -10, 10},
};

// The slider is made at the low end of its range, not at the car's value. Its listener is bound
// afterwards, so making it can't reach OnSlider.
void AddTuningSlider(Layout& column, const char* name, Setting setting, const Adjustment& range) {
    Slider& slider = AddSlider(column, name, range.min, range.max, range.min, kSlider);
    auto& widget = slider.Object().Add<Motra_UI_CustomizationSlider>();
    widget.customizationClass = setting;
    slider.onChanged.Bind(&widget, &Motra_UI_CustomizationSlider::OnSlider);
}

/// A column with a heading over two rows.
Layout& AddHeaded(Layout& table, const char* heading, const Spot& spot = Spot::Grow()) {
    // The caption column passes an empty heading and still gets the label: its 22 units push the
    // captions down as far as the headings push the sliders.
    Layout& column = AddColumn(table, *heading ? heading : "Captions", spot, 0);
    AddLabel(column, "Heading", heading, Theme::overline.Centered(), Spot::Sized(0, 22));
    return column;
}

Layout& AddTable(Layout& page, const char* name, const char* upperRow, const char* lowerRow, float captionWidth) {
    Layout& table = AddRow(page, name, Spot::Grow(), 18);
    Layout& captions = AddHeaded(table, "", Spot::Sized(captionWidth, 0));
    for (const char* caption : {upperRow, lowerRow})
        AddLabel(captions, "Caption", caption, Theme::body.Sized(18).Aligned(Anchor::Right), {.size = kSlider.size});
    return table;
}

SceneObject& AddSuspension(Layout& page) {
    Layout& table = AddTable(page, "Suspension", "Front", "Rear", 62);
    for (const Adjustment& adjustment : kAdjustments) {
        Layout& column = AddHeaded(table, adjustment.name);
        AddTuningSlider(column, "Front", adjustment.front, adjustment);
        AddTuningSlider(column, "Rear", adjustment.rear, adjustment);
    }
    return table.Object();
}

SceneObject& AddColors(Layout& page) {
    using Picker = Motra_ColorPickerBySliders;
    struct Channel {
        const char* name;
        Color color;
        Ref<Slider> Picker::*slider;
    };

    Layout& table = AddTable(page, "Colours", "Headlights", "Tyre smoke", 120);
    // The loop below adds sliders in this order, so the first picker is the upper row, Headlights.
    // The second keeps its default type, on which the caption of the lower row depends.
    const std::array pickers{&table.Object().Add<Picker>(), &table.Object().Add<Picker>()};
    pickers[0]->colorType = Picker::ColorType::Headlights;
    for (const Channel& channel :
         {Channel{"RED", Theme::danger, &Picker::redSlider}, Channel{"GREEN", Theme::good, &Picker::greenSlider},
          Channel{"BLUE", Theme::info, &Picker::blueSlider}}) {
        Layout& column = AddHeaded(table, channel.name);
        for (Picker* picker : pickers) {
            Slider& slider = AddSlider(column, EnumName(picker->colorType), 0, 1, 1, kSlider);
            slider.fill->Object().Get<Image>()->color = channel.color;
            picker->*channel.slider = &slider;
        }
    }
    return table.Object();
}

// The button takes its text from the object's name, so renaming a table renames its switch. Hiding
// is bound ahead of showing, so that the tables take turns without both being active in between.
void AddSwitch(Layout& column, SceneObject& shown, SceneObject& hidden) {
    Button& button = AddButton(column, shown.name, {.look = Look::Plain, .spot = Spot::Sized(0, 54)});
    button.onClick.Bind(&hidden, &SceneObject::SetActive, false);
    button.onClick.Bind(&shown, &SceneObject::SetActive, true);
    MarkWhile(button, [&shown] { return shown.IsActiveSelf(); });
}

}  // namespace

// The switch column is made first to stand first in the row, but filled last, because each switch
// refers to both tables.
void AddTuning(Layout& page) {
    Layout& switches = AddColumn(page, "Switches", Spot::Sized(160, 0));
    SceneObject &suspension = AddSuspension(page), &colors = AddColors(page);
    AddSwitch(switches, suspension, colors);
    AddSwitch(switches, colors, suspension);
    // Leaves one table open at the start; the ring on the suspension switch follows from that by
    // itself.
    colors.SetActive(false);
}
