#pragma once
#include "platform/math/Color.h"

// The one palette every drawing takes its colours from: the two balls' colours,
// shared accents, then the forest and the factory. Game code may use it too
// (text in a ball's colour, a tint that matches the art).
namespace art::palette {

// The balls. Red and blue are never told apart by colour alone: red things
// carry a triangle, blue things a square (see ArtMarks.h).
inline constexpr Color kRed = Color::Hex(0xE5484D);
inline constexpr Color kRedDark = Color::Hex(0x9C2A33);
inline constexpr Color kRedLight = Color::Hex(0xFF9A8F);
inline constexpr Color kBlue = Color::Hex(0x3F7FE6);
inline constexpr Color kBlueDark = Color::Hex(0x22489A);
inline constexpr Color kBlueLight = Color::Hex(0x9CC4FF);

// Shared accents.
inline constexpr Color kInk = Color::Hex(0x1E2230);  // outlines
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.25f};
inline constexpr Color kHighlight{1.0f, 1.0f, 1.0f, 0.45f};
inline constexpr Color kGold = Color::Hex(0xFFC53D);
inline constexpr Color kGoldDark = Color::Hex(0xC4810F);
inline constexpr Color kGoldLight = Color::Hex(0xFFE7A1);
inline constexpr Color kHeart = Color::Hex(0xF0506E);
inline constexpr Color kHeartDark = Color::Hex(0xA8243F);
inline constexpr Color kSteel = Color::Hex(0xB9C3CF);
inline constexpr Color kSteelLight = Color::Hex(0xE4E9EF);
inline constexpr Color kSteelDark = Color::Hex(0x6B7688);
inline constexpr Color kWater = Color::Hex(0x3AA0DD);
inline constexpr Color kWaterLight = Color::Hex(0x9ADCF7);
inline constexpr Color kIce = Color::Hex(0xC8F0FF);
inline constexpr Color kIceDark = Color::Hex(0x7CC4E4);
inline constexpr Color kLaser = Color::Hex(0xFF3A46);
inline constexpr Color kLight = Color::Hex(0xFFF2A6);
inline constexpr Color kPortalA = Color::Hex(0xFF9F40);
inline constexpr Color kPortalB = Color::Hex(0xA46BFF);
inline constexpr Color kHazard = Color::Hex(0xF4B63A);
inline constexpr Color kHazardDark = Color::Hex(0x2C2C34);
inline constexpr Color kCloud = Color::Hex(0xFDFEFF);
inline constexpr Color kCloudShade = Color::Hex(0xD4E4F2);

// Forest.
inline constexpr Color kSkyTop = Color::Hex(0x7CC6F0);
inline constexpr Color kSkyBottom = Color::Hex(0xE4F6E8);
inline constexpr Color kHillFar = Color::Hex(0xA9D7A0);
inline constexpr Color kHillNear = Color::Hex(0x7FBE6C);
inline constexpr Color kGrass = Color::Hex(0x5BB04A);
inline constexpr Color kGrassDark = Color::Hex(0x3A8636);
inline constexpr Color kGrassLight = Color::Hex(0x93D86C);
inline constexpr Color kDirt = Color::Hex(0x8E5E3C);
inline constexpr Color kDirtDark = Color::Hex(0x6A422A);
inline constexpr Color kDirtLight = Color::Hex(0xB07D55);
inline constexpr Color kWood = Color::Hex(0xB97E48);
inline constexpr Color kWoodDark = Color::Hex(0x7B4F2B);
inline constexpr Color kWoodLight = Color::Hex(0xDDA56B);
inline constexpr Color kStone = Color::Hex(0x9BA3A0);
inline constexpr Color kStoneDark = Color::Hex(0x6E7774);
inline constexpr Color kLeaf = Color::Hex(0x3F9444);
inline constexpr Color kLeafDark = Color::Hex(0x2B6E35);
inline constexpr Color kTrunk = Color::Hex(0x6E4A2E);
inline constexpr Color kCoverForest = Color::Hex(0x3B2A1E);

// Factory.
inline constexpr Color kWallDark = Color::Hex(0x232A37);
inline constexpr Color kWall = Color::Hex(0x323B4C);
inline constexpr Color kPanel = Color::Hex(0x4D5870);
inline constexpr Color kPanelLight = Color::Hex(0x75829C);
inline constexpr Color kPanelDark = Color::Hex(0x394256);
inline constexpr Color kRivet = Color::Hex(0xA9B4C6);
inline constexpr Color kPipe = Color::Hex(0x66768E);
inline constexpr Color kRust = Color::Hex(0xB8652F);
inline constexpr Color kLamp = Color::Hex(0xFFE39A);
inline constexpr Color kCoverFactory = Color::Hex(0x1A1F29);

}  // namespace art::palette
