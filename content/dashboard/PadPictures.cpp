/*
 * Draws the pictures of the gamepad controls as small square textures. Blank lays a dark rounded
 * plate on a clear ground, and the other painters add strokes or squares to it before they build
 * the texture. WithLetters makes a whole set, and WithShapes takes a copy of such a set and
 * replaces the pictures that differ. PaintPadPictures therefore has to assign the xbox set before
 * the ps4 set, which starts from it.
 */
#include "content/dashboard/PadPictures.h"

#include "content/kit/Lettering.h"
#include "content/kit/Once.h"
#include "content/kit/TexturePainter.h"
#include "content/ui/Theme.h"

namespace {

using Pictures = Motra_GamepadIcons::GamepadIcons;

constexpr int kPixels = 48;
constexpr float kStroke = 0.07f;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Color kBody = Color::Hex(0x0c111b);

TexturePainter Blank(float cornerRadius) {
    // The clear ground has the plate's own colour at zero alpha, so a blended edge fades out
    // without taking on another hue.
    TexturePainter painter(kPixels, kPixels, kBody.WithAlpha(0));
    painter.Rectangle(Vec2(0.02f), Vec2(0.98f), kBody, cornerRadius);
    return painter;
}

Shared<Texture> Lettered(std::string_view text, Color color = Theme::ink, float cornerRadius = 0.48f) {
    TexturePainter painter = Blank(cornerRadius);
    for (const auto& [from, to] : Lettering::Strokes(text, {0.58f, 0.42f}))
        painter.Line(kMiddle + from, kMiddle + to, kStroke, color);
    return painter.Build(Texture::Edge::Clamp);
}

Shared<Texture> Key(std::string_view text) { return Lettered(text, Theme::ink, 0.2f); }

/// A regular polygon's outline, with its first corner at `bearing` degrees.
Shared<Texture> Outlined(int corners, float bearing, Color color) {
    TexturePainter painter = Blank(0.48f);
    const auto corner = [&](int i) {
        // Sine gives x and cosine gives y, so bearing 0 points along +y. Four corners from 45
        // degrees fall at 45, 135, 225 and 315, a square with level sides; from 0 it would stand
        // on a corner.
        const float angle = (bearing + 360.f * i / corners) * kDegToRad;
        return kMiddle + 0.27f * Vec2(std::sin(angle), std::cos(angle));
    };
    // The last line ends at corner(corners), a full turn past the first corner, which closes the
    // outline.
    for (int i = 0; i < corners; ++i) painter.Line(corner(i), corner(i + 1), kStroke, color);
    return painter.Build(Texture::Edge::Clamp);
}

Shared<Texture> Cross(Vec2 pressed) {
    TexturePainter painter = Blank(0.2f);
    // An empty `pressed` equals none of the arms, so the whole cross stays muted.
    for (const Vec2& arm : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
        const Vec2 at = kMiddle + 0.25f * arm;
        // Each square reaches from 0.135 to 0.365 out from the middle, so the four never meet
        // there.
        painter.Rectangle(at - 0.115f, at + 0.115f, arm == pressed ? Theme::accent : Theme::muted.WithAlpha(0.6f),
                          0.04f);
    }
    return painter.Build(Texture::Edge::Clamp);
}

Pictures WithLetters() {
    // The pictures are matched to the fields by position alone, so this order must follow the
    // order in which GamepadIcons declares them.
    return {Lettered("A", Theme::good),
            Lettered("Y", Theme::accent),
            Lettered("B", Theme::danger),
            Lettered("X", Theme::info),
            Key("ST"),
            Key("SE"),
            Key("LT"),
            Key("RT"),
            Key("LB"),
            Key("RB"),
            Cross({}),
            Cross({0, 1}),
            Cross({0, -1}),
            Cross({-1, 0}),
            Cross({1, 0}),
            Lettered("L"),
            Lettered("R"),
            Lettered("L3"),
            Lettered("R3")};
}

Pictures WithShapes(Pictures pictures) {
    pictures.buttonSouth = Lettered("X", Theme::info);
    pictures.buttonNorth = Outlined(3, 0, Theme::good);
    // Sixteen corners at this size pass for a circle.
    pictures.buttonEast = Outlined(16, 0, Theme::danger);
    pictures.buttonWest = Outlined(4, 45, Theme::accent);
    pictures.leftTrigger = Key("L2");
    pictures.rightTrigger = Key("R2");
    pictures.leftShoulder = Key("L1");
    pictures.rightShoulder = Key("R1");
    return pictures;
}

}  // namespace

void PaintPadPictures(Motra_GamepadIcons& icons) {
    icons.xbox = Once([] { return WithLetters(); });
    icons.ps4 = Once([&] { return WithShapes(icons.xbox); });
}
