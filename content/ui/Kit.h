#pragma once

#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StateAnimation.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetGroup.h"

/// Builders of themed widgets; WidgetGallery.cpp shows them all at work.
///
///     Canvas& canvas = Ui::AddCanvas("Pause");
///     Layout& card = Ui::AddCard(canvas, "Card", Spot::At(Anchor::Center, {}, {420, 0}));
///     Ui::AddLabel(card, "Title", "Paused", Theme::title);
///     Ui::AddButton(card, "Resume", {.look = Ui::Look::Primary}).onClick.Bind(&hud, &Hud::Resume);
///
/// Each makes a child object and returns its main component. The default spot suits a row or column; a width or height
/// of 0 follows the content, or stretches across the layout.
namespace Ui {

/// An object, or any component of it.
struct Parent {
    Parent(SceneObject& given) : object(given) {}
    Parent(Component& component) : object(component.Object()) {}
    SceneObject& object;
};

// Canvases

/// A new root.
Canvas& AddCanvas(std::string name, int order = 0);
/// Makes an existing object, such as a template's root, a screen canvas.
Canvas& MakeCanvas(SceneObject& object, int order = 0);
/// A board of `size` units in the world, read along its object's +z.
Canvas& MakeWorldCanvas(SceneObject& object, Vec2 size, float metresPerUnit = 0.01f);

// Containers

/// Shows nothing; for grouping and anchoring.
Widget& AddBox(Parent parent, std::string name, const Spot& spot = Spot::Fill());
/// Takes up the spare room of a row or column.
Widget& AddSpacer(Parent parent);
Image& AddDivider(Parent parent);
/// A rounded surface that stops the pointer. `Theme::glass` suits the HUD.
Image& AddPanel(Parent parent, std::string name, const Spot& spot, Color color = Theme::panel);
/// A panel that is a padded column.
Layout& AddCard(Parent parent, std::string name, const Spot& spot = {}, Color color = Theme::panel);

/// Children are centred on the row's height, from the left.
Layout& AddRow(Parent parent, std::string name, const Spot& spot = {}, float spacing = Theme::kGap);
Layout& AddColumn(Parent parent, std::string name, const Spot& spot = {}, float spacing = Theme::kGap);
/// As many columns as fit; or `columns`, which share the width if the cell's is 0.
Layout& AddGrid(Parent parent, std::string name, Vec2 cellSize, int columns = 0, const Spot& spot = {});
/// Turn an existing widget, such as a panel or a template's root, into a row or column.
Layout& MakeRow(Parent widget, const Insets& padding = {}, float spacing = Theme::kGap);
Layout& MakeColumn(Parent widget, const Insets& padding = {}, float spacing = Theme::kGap);

/// Add rows to `*list.content`, which is a column, or a row if it is horizontal.
ScrollView& AddScrollList(Parent parent, std::string name, const Spot& spot = Spot::Grow(), bool horizontal = false);
/// A raised, padded row for a list.
Layout& AddListRow(Parent parent, std::string name);
/// A row with a caption at the left, for one control that is then added to it.
Layout& AddSetting(Parent parent, std::string caption);

struct Dialog {
    SceneObject& root;  ///< covers its parent and stops the pointer; activate it to show the dialog
    Label& title;
    Layout& body;
    Layout& buttons;
};
/// Modal, centred, and as tall as its content. It starts inactive.
Dialog AddDialog(Parent parent, std::string name, std::string_view title, float width = 520);

// Things to look at. They let the pointer through.

Label& AddLabel(Parent parent, std::string name, std::string_view text, const Theme::Type& type = Theme::body,
                const Spot& spot = {});
Label& AddIcon(Parent parent, Icons::Icon icon, float size = 28, Color color = Theme::ink, const Spot& spot = {});
/// A plain shape; set `sprite`, `ringWidth` or `fill` on the result. `Image::kRound` gives a disc or a pill.
Image& AddImage(Parent parent, std::string name, const Spot& spot, Color color = Colors::white, float radius = 0);
/// These return the fill, whose object's parent is the whole bar or ring: set its `fillAmount`.
Image& AddProgressBar(Parent parent, std::string name, Color color = Theme::accent, Spot spot = {});
/// Clockwise over `sweep` degrees, with the gap at the bottom.
Image& AddProgressRing(Parent parent, std::string name, const Spot& spot, Color color = Theme::accent, float width = 10,
                       float sweep = 360);
/// An icon and a text on a pill, such as the player's money. Returns the text; its object's parent is the pill.
Label& AddBadge(Parent parent, std::string name, Icons::Icon icon, std::string_view text, const Spot& spot = {},
                Color iconColor = Theme::accent);

// Controls. Each clicks audibly; destroy its `ClickSound` if it has a sound of its own.

enum class Look {
    Secondary,
    Primary,  ///< one to a screen
    Danger,
    Glass,  ///< straight over the scene
    Plain,  ///< no surface until it is hovered
};
struct ButtonOptions {
    Look look = Look::Secondary;
    Icons::Icon icon = nullptr;
    Spot spot;
    std::string name;  ///< of the object; by default the text
};
/// Its children are "Icon" and "Text".
Button& AddButton(Parent parent, std::string_view text, const ButtonOptions& options = {});
/// Turns an existing widget, such as a template's root, into such a button.
Button& MakeButton(Parent widget, std::string_view text, Look look = Look::Secondary, Icons::Icon icon = nullptr);
/// Round.
Button& AddIconButton(Parent parent, std::string name, Icons::Icon icon, Spot spot = {}, Look look = Look::Glass);
/// Repaints a button of this kit, for instance as the selected tab.
void SetLook(Button& button, Look look);

Toggle& AddToggle(Parent parent, std::string name, bool on = false, Spot spot = {});
Slider& AddSlider(Parent parent, std::string name, float min = 0, float max = 1, float value = 0, Spot spot = {});
Dropdown& AddDropdown(Parent parent, std::string name, std::vector<std::string> options, Spot spot = {});
TextField& AddTextField(Parent parent, std::string name, std::string_view placeholder, Spot spot = {});
/// A plain icon button at the right end of a text field, before which its text stops.
Button& AddFieldButton(TextField& field, std::string name, Icons::Icon icon);

// Motion

enum class Entrance {
    Fade,
    Pop,
    Rise,
    Pulse,  ///< loops
};
/// Plays whenever the widget is shown, and on `Restart`.
StateAnimation& Animate(Parent widget, Entrance entrance);

}  // namespace Ui
