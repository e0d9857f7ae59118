/*
 * Composes the themed widgets from a few primitives. AddBox creates the child object, AddImage and
 * AddLabel put a component on it, and panels, cards, bars, badges and dialogs are built from
 * those. Rows, columns and grids go through MakeLayout, which writes the style of the widget's
 * layout. A builder sets defaults first and returns a reference, so a caller, here or elsewhere,
 * can override them afterwards.
 */
#include "content/ui/Kit.h"

namespace Ui {
namespace {

constexpr float kBarHeight = 10, kScrollBarWidth = 4, kScrollBarRoom = 12;

// Reuses a layout that is already there and replaces its whole style, so a second MakeRow or
// MakeColumn on a widget overrides the first, as AddDialog does with its card.
Layout& MakeLayout(Parent widget, const LayoutStyle& style) {
    Layout& layout = widget.object.GetOrAdd<Layout>();
    layout.EditStyle() = style;
    return layout;
}

/// Quick at first, from one value to another.
Curve Settle(float from, float to, float seconds) { return {{{0, from, 0, 3 * (to - from) / seconds}, {seconds, to}}}; }

}  // namespace

Canvas& AddCanvas(std::string name, int order) { return MakeCanvas(SceneObject::Create(std::move(name)), order); }

Canvas& MakeCanvas(SceneObject& object, int order) {
    object.GetOrAdd<Widget>();
    return object.Add<Canvas>([&](Canvas& canvas) { canvas.order = order; });
}

Canvas& MakeWorldCanvas(SceneObject& object, Vec2 size, float metresPerUnit) {
    // The scale turns units into metres: at 0.01, a board of 300 by 100 units measures 3 by 1 m.
    object.SetLocalScale(Vec3(metresPerUnit));
    return object.Add<Canvas>([&](Canvas& canvas) {
        canvas.inWorld = true;
        canvas.GetWidget().SetSize(size);
    });
}

Widget& AddBox(Parent parent, std::string name, const Spot& spot) {
    return Widget::Create(parent.object, std::move(name), spot);
}

Widget& AddSpacer(Parent parent) { return AddBox(parent, "Spacer", Spot::Grow()); }

// The height is fixed at 1, and the width of 0 leaves it to stretch across a column.
Image& AddDivider(Parent parent) { return AddImage(parent, "Divider", Spot::Sized(0, 1), Theme::hairline); }

Image& AddPanel(Parent parent, std::string name, const Spot& spot, Color color) {
    Image& panel = AddImage(parent, std::move(name), spot, color, Theme::kPanelRadius);
    // AddImage turns this off, so it has to be set afterwards.
    panel.catchesPointer = true;
    panel.outline = Theme::hairline;
    panel.gradient = {0.72f, 0.72f, 0.76f};
    // The shadow fades faster than the panel: at an alpha of 0.5 it has 0.3 * 0.25 = 0.075.
    panel.shadow = Colors::black.WithAlpha(0.3f * Square(color.a));
    panel.shadowSize = 26;
    return panel;
}

Layout& AddCard(Parent parent, std::string name, const Spot& spot, Color color) {
    return MakeColumn(AddPanel(parent, std::move(name), spot, color), Theme::kPadding);
}

Layout& AddRow(Parent parent, std::string name, const Spot& spot, float spacing) {
    return MakeRow(AddBox(parent, std::move(name), spot), {}, spacing);
}

Layout& AddColumn(Parent parent, std::string name, const Spot& spot, float spacing) {
    return MakeColumn(AddBox(parent, std::move(name), spot), {}, spacing);
}

Layout& AddGrid(Parent parent, std::string name, Vec2 cellSize, int columns, const Spot& spot) {
    return MakeLayout(AddBox(parent, std::move(name), spot),
                      {.flow = Flow::Grid, .spacing = Theme::kGap, .cellSize = cellSize, .columns = columns});
}

Layout& MakeRow(Parent widget, const Insets& padding, float spacing) {
    return MakeLayout(widget, {Flow::Row, spacing, padding, Anchor::Left, false});
}

Layout& MakeColumn(Parent widget, const Insets& padding, float spacing) {
    return MakeLayout(widget, {Flow::Column, spacing, padding});
}

ScrollView& AddScrollList(Parent parent, std::string name, const Spot& spot, bool horizontal) {
    Widget& view = AddBox(parent, std::move(name), spot);
    view.clipsChildren = true;
    ScrollView& list = view.Object().Add<ScrollView>();
    list.horizontal = horizontal;

    // Keeps 12 units free beside the content, at the bottom or the right, for a bar 4 wide.
    const Insets barRoom = horizontal ? Insets(0, 0, 0, kScrollBarRoom) : Insets(0, 0, kScrollBarRoom, 0);
    // Attached at the edge where reading starts, with a size of 0 along the scroll direction, so
    // it follows its content and can outgrow the view, which clips it.
    list.content = &AddBox(view, "Content", Spot::Along(horizontal ? Anchor::Left : Anchor::Top, 0, barRoom));
    MakeLayout(*list.content, {horizontal ? Flow::Row : Flow::Column, horizontal ? Theme::kGap : Theme::kTight});

    Widget& bar = AddBox(view, "Bar", Spot::Along(horizontal ? Anchor::Bottom : Anchor::Right, kScrollBarWidth));
    list.thumb = &AddImage(bar, "Thumb", Spot::Fill(), Theme::muted.WithAlpha(0.55f), Image::kRound).GetWidget();
    return list;
}

Layout& AddListRow(Parent parent, std::string name) {
    const Spot spot{.minSize = {0, Theme::kControlHeight}};
    const Color color = Theme::raised.WithAlpha(0.08f);
    return MakeRow(AddImage(parent, std::move(name), spot, color, Theme::kControlRadius), {16, 8, 10, 8});
}

Layout& AddSetting(Parent parent, std::string caption) {
    Layout& row = AddRow(parent, caption, {.minSize = {0, Theme::kControlHeight}});
    // The caption takes the spare width, which pushes the control added after it to the right end.
    AddLabel(row, "Caption", caption, Theme::body, {.minSize = {90, 0}, .grow = 1});
    return row;
}

Dialog AddDialog(Parent parent, std::string name, std::string_view title, float width) {
    // Floating, so that a layout on the parent does not give it a place among its other children.
    Image& veil = AddImage(parent, std::move(name), Spot::Fill().Floating(), Theme::veil);
    veil.Object().SetActive(false);
    veil.catchesPointer = true;
    Animate(veil, Entrance::Fade);

    Layout& card = AddCard(veil, "Card", Spot::Sized(width, 0), Theme::panel.WithAlpha(0.99f));
    // Replaces the padding and spacing that AddCard has just set with wider ones.
    MakeColumn(card, 32, 20);
    Animate(card, Entrance::Pop);
    // A braced list is evaluated from left to right, so the title, the body and the buttons become
    // children in this order, which is their order down the card. Keep it in line with the fields
    // of Dialog.
    Dialog dialog{veil.Object(), AddLabel(card, "Title", title, Theme::title), AddColumn(card, "Body"),
                  AddRow(card, "Buttons")};
    dialog.buttons.EditStyle().align = Anchor::Right;
    return dialog;
}

Label& AddLabel(Parent parent, std::string name, std::string_view text, const Theme::Type& type, const Spot& spot) {
    Label& label = AddBox(parent, std::move(name), spot).Object().Add<Label>();
    label.color = type.color;
    if (type.shadowed) label.shadow = Colors::black.WithAlpha(0.5f);
    label.EditStyle() = type.style;
    label.SetText(text);
    return label;
}

Label& AddIcon(Parent parent, Icons::Icon icon, float size, Color color, const Spot& spot) {
    const TextStyle style{.size = size, .align = Anchor::Center, .overflow = Overflow::Spill, .lineHeight = 1};
    Spot square = spot;
    // The icon's size is a lower limit on each axis: a size of 28 with a minimum of {40, 0} gives
    // {40, 28}.
    square.minSize = glm::max(spot.minSize, size);
    return AddLabel(parent, "Icon", icon, {style, color}, square);
}

Image& AddImage(Parent parent, std::string name, const Spot& spot, Color color, float radius) {
    Image& image = AddBox(parent, std::move(name), spot).Object().Add<Image>();
    image.color = color;
    image.cornerRadius = radius;
    // Off by default, so that decoration does not take clicks from the control beneath; AddPanel
    // and the dialog's veil turn it on again.
    image.catchesPointer = false;
    return image;
}

Image& AddProgressBar(Parent parent, std::string name, Color color, Spot spot) {
    // A bar has no content to give it a height, so a spot that leaves the height open gets
    // kBarHeight. The spot is a copy, and the caller's stays as it was.
    if (spot.FitsContent(1)) spot.size.y = kBarHeight;
    Image& track = AddImage(parent, std::move(name), spot, Theme::track, Image::kRound);
    Image& fill = AddImage(track, "Fill", Spot::Fill(), color, Image::kRound);
    fill.fill = Fill::Rightwards;
    return fill;
}

Image& AddProgressRing(Parent parent, std::string name, const Spot& spot, Color color, float width, float sweep) {
    Image& track = AddImage(parent, std::move(name), spot, Theme::track, Image::kRound);
    Image& fill = AddImage(track, "Fill", Spot::Fill(), color, Image::kRound);
    // The track and the fill get the same geometry, so a full fill covers the track exactly.
    for (Image* ring : {&track, &fill}) {
        ring->ringWidth = width;
        ring->fill = Fill::Radial;
        // Centres the arc on the top: a sweep of 270 starts at -135 and ends at 135, leaving 90
        // degrees open at the bottom. A full ring starts at the top itself.
        ring->fillStart = sweep < 360 ? -sweep / 2 : 0;
        ring->fillSweep = sweep;
    }
    return fill;
}

Label& AddBadge(Parent parent, std::string name, Icons::Icon icon, std::string_view text, const Spot& spot,
                Color iconColor) {
    Image& pill = AddImage(parent, std::move(name), spot, Theme::glass, Image::kRound);
    pill.outline = Theme::hairline;
    MakeRow(pill, {14, 9, 20, 9}, 8);
    AddIcon(pill, icon, 26, iconColor);
    return AddLabel(pill, "Text", text, Theme::heading.Sized(22).Digits());
}

StateAnimation& Animate(Parent widget, Entrance entrance) {
    using Property = StateAnimation::Property;
    // Every entrance starts out as this fade. Settle gives it an initial slope of 3 * 1 / 0.2 = 15
    // per second, three times the average, so most of the change comes early.
    StateAnimation::State state{EnumName(entrance), {{Property::Alpha, Settle(0, 1, 0.2f)}}};
    // Pop and Rise add a second track, so they move while they fade in.
    if (entrance == Entrance::Pop) state.tracks.push_back({Property::Scale, Settle(0.9f, 1, 0.25f)});
    if (entrance == Entrance::Rise) state.tracks.push_back({Property::Y, Settle(-28, 0, 0.35f)});
    if (entrance == Entrance::Pulse) {
        // Replaces the fade instead of adding to it. The curve is 1 at both ends and 0.35 halfway,
        // so the loop repeats without a jump.
        state.tracks = {{Property::Alpha, {{{0, 1}, {0.5f, 0.35f}, {1, 1}}}}};
        state.loop = true;
    }
    // A group that the widget already has is kept, and one is in place before the animation is
    // added.
    widget.object.GetOrAdd<WidgetGroup>();
    return widget.object.Add<StateAnimation>([&](StateAnimation& animation) { animation.states = {state}; });
}

}  // namespace Ui
