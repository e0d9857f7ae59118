/*
 * Builds a demo scene: a street with a car and a sign, and over it a canvas with a top bar, two
 * cards, a dial and a dialog. One GalleryControls component on the canvas object ties it together.
 * The builders store in it the parts it has to change, and bind the widgets' events to its
 * methods. Those methods use the parts without a check, so a part must be stored before anything
 * calls a method that needs it.
 */
#include "content/ui/WidgetGallery.h"

#include "content/cars/CarModel.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/ui/Kit.h"
#include "engine/audio/SoundListener.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Markup.h"

using namespace Ui;

namespace {

// The top speed is also the slider's maximum, which keeps the fill amounts between 0 and 1. The
// sweep is in degrees and shared by ring and needle.
constexpr float kTopSpeed = 240, kDialSweep = 270;

/// Gives the gallery's controls something to do.
class GalleryControls : public Component {
    COMPONENT(GalleryControls, Component)
public:
    Ref<Label> status, speed;
    Ref<Image> dial, bar;
    Ref<SceneObject> needle, dialog;
    Ref<Light> sun;

    // The status label follows tags, so text from outside has to be escaped by the caller.
    void Report(const std::string& what) { status->SetText(what); }
    void Greet(const std::string& name) {
        // Escaped before it goes between the tags, so that a typed tag shows up as text and cannot
        // restyle the greeting.
        Report(fmt::format("Hello, <b>{}</b>", Markup::Escape(TextField::Drawn(name, true))));
    }
    void ShowDialog(bool shown) { dialog->SetActive(shown); }
    void SetShadows(bool on) { sun->shadowStrength = on; }
    // The index follows the order of the dropdown's options: 0, 1 and 2 turn the sun to 80, 0 and
    // -80 degrees, and it stands highest at 1, Noon.
    void SetTimeOfDay(int index) { sun->Object().SetEuler({index == 1 ? 70 : 52, 80 - 80 * index, 0}); }
    void SetSpeed(float kmh) {
        speed->SetText(Text::Fixed(kmh, 0));
        // The small bar has no value of its own and simply follows the speed.
        dial->fillAmount = bar->fillAmount = kmh / kTopSpeed;
        // Upright at half the top speed, and half the sweep to either side at the ends: 0 gives
        // 135 degrees, 240 gives -135, and 148 gives -31.5.
        needle->SetLocalEuler({0, 0, kDialSweep * (0.5f - kmh / kTopSpeed)});
    }

    FIELDS(status, speed, dial, bar, needle, dialog, sun)
};

Shared<Mesh> StreetCorner() {
    MeshBuilder mesh;
    // Takes the middle of the underside and lifts the box by half its height, so things can be
    // placed by where they stand.
    const auto box = [&](Color color, Vec3 foot, Vec3 size) {
        mesh.color = color;
        mesh.Box(foot + kUp * size.y / 2.f, size);
    };
    // The tops lie at 0, 0.04, 0.08 and, for the markings, 0.1. Surfaces at one height would
    // flicker through each other.
    box(Palette::grass, {0, -1, 0}, {900, 1, 900});
    box(Palette::pavement, {}, {15, 0.04f, 400});
    box(Palette::asphalt, {}, {9, 0.08f, 400});
    for (int i = 0; i < 24; ++i) {
        // Even steps go left and odd ones right, so houses on one side are 14 apart and 11 deep.
        // The remainder is taken before the last product, which makes the heights run 7, 13, 19,
        // 10, 16 and repeat.
        const float side = i % 2 ? 1 : -1, z = 7.f * i + 4, height = 7 + i * 7 % 5 * 3;
        box(Palette::markingWhite, {0, 0, z}, {0.2f, 0.1f, 3});
        box(Palette::walls[i % Palette::walls.size()], {side * 17, 0, z}, {10, height, 11});
        // A row goes in while 2 units above its foot are still below the roof: a height of 7 gets
        // rows at 1.5 and 4.5. The boxes are 0.1 wider than the house, so they stand out of its
        // walls.
        for (float y = 1.5f; y + 2 < height; y += 3) box(Palette::window, {side * 17, y, z}, {10.1f, 1.4f, 9});
        box(Palette::bark, {side * 8.5f, 0, z}, {0.35f, 2.5f, 0.35f});
        mesh.color = Palette::leaves[i % Palette::leaves.size()];
        // Reaches down to 1.9, so the crown overlaps the trunk, which ends at 2.5.
        mesh.Sphere({side * 8.5f, 3.6f, z}, 1.7f, 7);
    }
    return mesh.Build();
}

void AddBackdrop(GalleryControls& controls) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPose({{0, 2.4f, -10}, FromEuler(11, 0, 0)});
    eye.Add<Camera>().antialiasing = Antialiasing::Fine;
    eye.Add<SoundListener>();
    controls.sun = &SceneObject::Create("Sun").Add<Light>();
    controls.sun->kind = Light::Kind::Sun;
    // Must follow the sun's creation, since it turns that object.
    controls.SetTimeOfDay(0);
    MeshRenderer::AddTo(SceneObject::Create("Street"), StreetCorner(), Material::Make(Colors::white)).isStatic = true;

    SceneObject& car = SceneObject::Create("Car");
    // The height is that of the asphalt's top in StreetCorner.
    car.SetPose({{0, 0.08f, -1}, FromEuler(0, 215, 0)});
    BuildCarModel(car, "Coupe");

    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetPose({{0, 3.7f, 1}, FromEuler(0, 18, 0)});
    Layout& board = AddCard(MakeWorldCanvas(sign, {300, 120}, 0.013f), "Board", Spot::Fill());
    AddLabel(board, "Kind", "IN THE WORLD", Theme::overline.Sized(17).In(Theme::accent).Centered());
    AddLabel(board, "Name", "Harbour Sprint", Theme::title.Centered());
}

void AddTopBar(Canvas& canvas, GalleryControls& controls) {
    Layout& bar = AddRow(canvas, "Top", Spot::Along(Anchor::Top, 0, {Theme::kMargin, 20}));
    AddIconButton(bar, "Back", Icons::back).onClick.Bind(&controls, &GalleryControls::Report, "Back");
    // Grows, and so pushes the money and the settings button to the right end.
    AddLabel(bar, "Title", "Widget gallery", Theme::title.Shadowed(), Spot::Grow());
    AddBadge(bar, "Money", Icons::coin, "24,500");
    AddIconButton(bar, "Settings", Icons::settings).onClick.Bind(&controls, &GalleryControls::ShowDialog, true);
}

void AddOptions(Layout& card, GalleryControls& controls) {
    AddLabel(card, "Section", "CONTROLS", Theme::overline);
    AddToggle(AddSetting(card, "Shadows"), "Toggle", true).onChanged.Bind(&controls, &GalleryControls::SetShadows);
    // The starting value is set silently and does not reach SetSpeed, so BuildWidgetGallery
    // repeats the 148 for the dial.
    AddSlider(AddSetting(card, "Speed"), "Slider", 0, kTopSpeed, 148)
        .onChanged.Bind(&controls, &GalleryControls::SetSpeed);
    AddDropdown(AddSetting(card, "Time"), "Dropdown", {"Morning", "Noon", "Evening"})
        .onChanged.Bind(&controls, &GalleryControls::SetTimeOfDay);
    AddTextField(AddSetting(card, "Name"), "Field", "Your name").onChanged.Bind(&controls, &GalleryControls::Greet);
    AddDivider(card);
    // Takes the height left over, which keeps the buttons at the foot of the card whatever the
    // length of the message.
    controls.status = &AddLabel(
        card, "Status", "Labels wrap, and take <b>bold</b>, <color=#FFB529>colour</color> and UTF-8: Ærø, Київ, Αθήνα.",
        Theme::body.Sized(18).In(Theme::muted).Wrapped().Aligned(Anchor::TopLeft), Spot::Grow());

    Layout& row = AddRow(card, "Buttons");
    AddButton(row, "Sell", {.spot = Spot::Grow()}).onClick.Bind(&controls, &GalleryControls::ShowDialog, true);
    AddButton(row, "Locked", {.icon = Icons::lock, .spot = Spot::Grow()}).interactable = false;
    AddButton(card, "Drive", {.look = Look::Primary, .icon = Icons::play})
        .onClick.Bind(&controls, &GalleryControls::Report, "Off we go");
}

void AddRooms(Layout& card, GalleryControls& controls) {
    AddLabel(card, "Section", "ROOMS", Theme::overline);
    ScrollView& list = AddScrollList(card, "List");
    int players = 0;
    // The names try out the list: one is long, one has an accent and one contains tags that must
    // appear as written.
    for (const char* name : {"Night Owls", "Drift School", "Ring Road Regulars and Their Friends", "Café Racers",
                             "<b>Not bold</b>", "Downtown", "Slow Lane", "Getaway", "Sunday Drive", "Last One In"}) {
        Layout& row = AddListRow(*list.content, "Room");
        Layout& texts = AddColumn(row, "Texts", Spot::Grow(), 0);
        AddLabel(texts, "Name", name, Theme::body.Literal());
        // Steps through 5, 2, 7, 4, 1, 6, 3, 0 and then repeats, so no room shows 8 of 8.
        players = (players + 5) % 8;
        AddLabel(texts, "Players", fmt::format("{} {} / 8", Icons::players, players), Theme::caption);
        // The name label is literal, but the status label is not, hence the escape here.
        AddButton(row, "Join", {.spot = Spot::Sized(84, 48)})
            .onClick.Bind(&controls, &GalleryControls::Report, "Joined " + Markup::Escape(name));
    }
}

void AddDial(Canvas& canvas, GalleryControls& controls) {
    Image& face = AddImage(canvas, "Dial", Spot::At(Anchor::Bottom, {0, Theme::kMargin}, {250, 250}), Theme::panel,
                           Image::kRound);
    face.outline = Theme::hairline;
    controls.dial = &AddProgressRing(face, "Ring", Spot::Fill(14), Theme::accent, 10, kDialSweep);
    // The pivot lies 3.3 needle lengths, or 72.6 units, below the needle's foot. Turning it
    // therefore carries the needle round the dial's centre, 72.6 to 94.6 away from it.
    const Spot needle = {.pivot = {0.5f, -3.3f}, .size = {4, 22}};
    controls.needle = &AddImage(face, "Needle", needle, Theme::ink, Image::kRound).Object();
    controls.speed = &AddLabel(face, "Speed", "", Theme::display.Digits(), Spot::At(Anchor::Center, {0, 6}));
    AddLabel(face, "Unit", "KM/H", Theme::overline, Spot::At(Anchor::Center, {0, -36}));
    controls.bar = &AddProgressBar(face, "Nitrous", Theme::info, Spot::At(Anchor::Bottom, {0, 38}, {92, 8}));
}

// Both answers just close the dialog; nothing is sold.
void AddQuestion(Canvas& canvas, GalleryControls& controls) {
    const Dialog dialog = AddDialog(canvas, "Dialog", "Sell this car?");
    controls.dialog = &dialog.root;
    AddLabel(dialog.body, "Text",
             "You will get <b><color=#FFB529>$ 12,000</color></b> for it. Its upgrades and paint go with it.",
             Theme::body.In(Theme::muted).Wrapped());
    AddButton(dialog.buttons, "Keep it").onClick.Bind(&controls, &GalleryControls::ShowDialog, false);
    AddButton(dialog.buttons, "Sell it", {.look = Look::Danger})
        .onClick.Bind(&controls, &GalleryControls::ShowDialog, false);
}

}  // namespace

void BuildWidgetGallery() {
    Canvas& canvas = AddCanvas("Gallery");
    auto& controls = canvas.Object().Add<GalleryControls>();
    AddBackdrop(controls);
    AddTopBar(canvas, controls);

    // The top bar starts at 20 and its controls are 56 high, so 96 leaves 20 free below them. At a
    // width of 1280 the two cards leave 404 between them, enough for the dial's 250.
    const Insets margin(Theme::kMargin, 96, Theme::kMargin, Theme::kMargin);
    AddOptions(AddCard(canvas, "Options", Spot::Along(Anchor::Left, 410, margin)), controls);
    AddRooms(AddCard(canvas, "Rooms", Spot::Along(Anchor::Right, 410, margin)), controls);
    AddDial(canvas, controls);
    AddQuestion(canvas, controls);
    // Comes after AddDial, which stores the label, ring, bar and needle that this call sets.
    controls.SetSpeed(148);
}
