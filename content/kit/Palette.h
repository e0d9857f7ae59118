/*
 * Names the world's colours as compile-time constants, grouped by what they cover, so that a
 * change here reaches each place that uses the name. Single colours are for things with one fixed
 * look, and the arrays are for things that come in several. Being inline constexpr, each is one
 * object across the whole program and can be used in other constants.
 */
#pragma once

#include <array>

#include "engine/core/Color.h"

/// The colours of the world. Ground and buildings are soft and a little warm, so that cars and signals stand out.
namespace Palette {

// Ground
inline constexpr Color asphalt = Color::Hex(0x4a4d55), pavement = Color::Hex(0xb9b5ac), kerb = Color::Hex(0xd3d0c8);
inline constexpr Color markingWhite = Color::Hex(0xeeeee8), markingYellow = Color::Hex(0xf2c445);
inline constexpr Color grass = Color::Hex(0x7aa856), dirt = Color::Hex(0x94744f), sand = Color::Hex(0xdcc794);
inline constexpr Color water = Color::Hex(0x4c9cc0), rock = Color::Hex(0x8c8a86);

// Buildings
inline constexpr Color concrete = Color::Hex(0xaeaca6), brick = Color::Hex(0xb0634c), wood = Color::Hex(0xa87b4f);
inline constexpr Color roofTile = Color::Hex(0xa9513f), slate = Color::Hex(0x59616e), rust = Color::Hex(0x9a5633);
inline constexpr Color window = Color::Hex(0x4f7391), litWindow = Color::Hex(0xffd692);
// The element type and the length, here eight, are deduced from the list, so there is no count to
// keep in step. An entry put in the middle shifts the index of those behind it.
inline constexpr std::array walls{Color::Hex(0xece2cf), Color::Hex(0xe2c59c), Color::Hex(0xd99c7c),
                                  Color::Hex(0xb9c9bd), Color::Hex(0xa9bccd), Color::Hex(0xd9d9d6),
                                  Color::Hex(0xc48872), Color::Hex(0x8f9bab)};

// Plants
inline constexpr Color bark = Color::Hex(0x6b4f3a);
inline constexpr std::array leaves{Color::Hex(0x5c9648), Color::Hex(0x7fb04f), Color::Hex(0x41804f),
                                   Color::Hex(0xa9b84a)};

// Made things
inline constexpr Color steel = Color::Hex(0x8d949c), darkSteel = Color::Hex(0x3d434b), chrome = Color::Hex(0xd9dde2);
inline constexpr Color rubber = Color::Hex(0x232427), plastic = Color::Hex(0x2b2d31), soot = Color::Hex(0x0e0f11);
// A little off full white: 0xf1 is 241 of 255, or about 0.95, and the blue byte 0xee is lower
// still, which warms it. It is a constant apart from Colors::white.
inline constexpr Color white = Color::Hex(0xf1f1ee);

// Signs and signals
inline constexpr Color red = Color::Hex(0xd8352c), orange = Color::Hex(0xf27a21), amber = Color::Hex(0xffb020);
inline constexpr Color green = Color::Hex(0x2fb463), blue = Color::Hex(0x2670d8), lampLight = Color::Hex(0xfff1d0);

/// What ordinary cars are painted in.
inline constexpr std::array carPaints{Color::Hex(0xe9eaec), Color::Hex(0xaab0b8), Color::Hex(0x3b4048),
                                      Color::Hex(0xb92f2c), Color::Hex(0x2c5fa8), Color::Hex(0x3f7d66),
                                      Color::Hex(0xd8c49a), Color::Hex(0x74a9cc), Color::Hex(0xd9822f)};

}  // namespace Palette
