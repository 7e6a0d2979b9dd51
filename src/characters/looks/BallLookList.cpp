/*
 * Ties the look description to the data system: the Fields methods hand each member to a visitor
 * under its name in the file, and the name tables at the end turn enum values into text and back.
 * The two halves meet when a visitor reaches an enum member such as pattern or mark.
 */
#include "characters/looks/BallLookList.h"

#include <array>

namespace looks {

using namespace engine;

void BallColorway::Fields(data::FieldVisitor& f) {
  f("main", main);
  f("light", light);
  f("dark", dark);
  f("pale", pale);
  f("deep", deep);
  f("mark", mark);
}

void BallLook::Fields(data::FieldVisitor& f) {
  f("skinName", skinName);
  f("unlockType", unlockType);
  f("pattern", pattern);
  f("patternColor", patternColor);
  f("tint", tint);
  f("tintAmount", tintAmount);
  f("eyes", eyes);
  f("mouth", mouth);
  f("hat", hat);
  f("hatColor", hatColor);
  f("accessory", accessory);
  f("accessoryColor", accessoryColor);
  f("sparkle", sparkle);
  f("effect", effect);
}

void BallLookList::Fields(data::FieldVisitor& f) {
  f("red", red);
  f("blue", blue);
  f("neutral", neutral);
  f("skins", skins);
}

}  // namespace looks

namespace {

using NamePair = std::pair<int64_t, std::string_view>;

// Enum values are 0, 1, 2... in declaration order.
template <size_t N>
constexpr std::array<NamePair, N> Sequential(const std::array<std::string_view, N>& names) {
  // The index becomes the enum value, so a name's place in the list is its meaning: "Belly" is
  // second and gets 1, which is BodyPattern::Belly. A name left out or moved would silently shift
  // the ones after it.
  std::array<NamePair, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = {static_cast<int64_t>(i), names[i]};
  return out;
}

}  // namespace

// The table is static because the returned span does not own its elements; a plain local array
// would be gone once the function returns.
#define TR_BALL_ENUM_VALUES(E, ...)                                                             \
  std::span<const NamePair> engine::data::EnumNames<E>::values() {                              \
    static constexpr auto kNames = Sequential(std::to_array<std::string_view>({__VA_ARGS__})); \
    return kNames;                                                                              \
  }
// A new enum value needs its name here at the same position as in the header's declaration.
TR_BALL_ENUM_VALUES(looks::BodyPattern, "Plain", "Belly", "Stripes", "Spots", "Half", "Band", "Zigzag", "Rings",
                    "Patches")
TR_BALL_ENUM_VALUES(looks::EyeStyle, "Round", "Big", "Dots", "Sleepy", "Angry", "Worried", "Happy", "Star", "Heart",
                    "Cat", "Wink")
TR_BALL_ENUM_VALUES(looks::MouthStyle, "Smile", "Grin", "Flat", "Open", "Cat", "Fangs", "Tongue", "Smirk", "Buck",
                    "Frown")
TR_BALL_ENUM_VALUES(looks::HatStyle, "None", "Cap", "Crown", "TopHat", "Beanie", "Horns", "Halo", "Bow", "Sprout",
                    "Antenna", "Party", "Headband", "CatEars", "BunnyEars", "Wizard", "Chef", "Viking", "Flower",
                    "Cowboy", "Mohawk")
TR_BALL_ENUM_VALUES(looks::AccessoryStyle, "None", "Glasses", "Sunglasses", "BowTie", "Mustache", "Monocle",
                    "EyePatch", "Mask", "Scarf", "Bandage")
TR_BALL_ENUM_VALUES(looks::PremiumEffect, "Orbit", "Twinkle", "Rise")
TR_BALL_ENUM_VALUES(looks::BallMark, "None", "Triangle", "Drop")
#undef TR_BALL_ENUM_VALUES
