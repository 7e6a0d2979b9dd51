#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "rewards/UnlockSkinType.h"

namespace looks {

// The pieces a ball skin is put together from (see BallSkeletonBuilder).
enum class BodyPattern { Plain, Belly, Stripes, Spots, Half, Band, Zigzag, Rings, Patches };
enum class EyeStyle { Round, Big, Dots, Sleepy, Angry, Worried, Happy, Star, Heart, Cat, Wink };
enum class MouthStyle { Smile, Grin, Flat, Open, Cat, Fangs, Tongue, Smirk, Buck, Frown };
enum class HatStyle {
  None, Cap, Crown, TopHat, Beanie, Horns, Halo, Bow, Sprout, Antenna,
  Party, Headband, CatEars, BunnyEars, Wizard, Chef, Viking, Flower, Cowboy, Mohawk,
};
enum class AccessoryStyle { None, Glasses, Sunglasses, BowTie, Mustache, Monocle, EyePatch, Mask, Scarf, Bandage };
// The sparkles of a skin that plays a showcase animation.
enum class PremiumEffect { Orbit, Twinkle, Rise };
// The shape that tells the two balls apart without colour.
enum class BallMark { None, Triangle, Drop };

// The colours of one ball. Skin colours name these roles ("main", "light",
// "dark", "pale", "deep") so one description dresses both balls.
struct BallColorway {
  engine::Color main = engine::Color::Hex(0x9E9E9E);
  engine::Color light = engine::Color::Hex(0xCFCFCF);
  engine::Color dark = engine::Color::Hex(0x6E6E6E);
  engine::Color pale = engine::Color::Hex(0xEEEEEE);
  engine::Color deep = engine::Color::Hex(0x424242);
  BallMark mark = BallMark::None;

  void Fields(engine::data::FieldVisitor& f);
};

// One skin, compactly. Colour fields take a role of the ball's colourway or a
// fixed colour ("#FFC107"); tint pulls the whole colourway towards a colour.
struct BallLook {
  std::string skinName;
  // Included: the skeleton gets its showcase animation (the catalogue must agree).
  UnlockSkinType unlockType = UnlockSkinType::None;
  BodyPattern pattern = BodyPattern::Plain;
  std::string patternColor = "light";
  engine::Color tint = engine::Color::White();
  float tintAmount = 0.0f;
  EyeStyle eyes = EyeStyle::Round;
  MouthStyle mouth = MouthStyle::Smile;
  HatStyle hat = HatStyle::None;
  std::string hatColor = "deep";
  AccessoryStyle accessory = AccessoryStyle::None;
  std::string accessoryColor = "#263238";
  engine::Color sparkle = engine::Color::Hex(0xFFF59D);  // Included skins: their showcase sparkles
  PremiumEffect effect = PremiumEffect::Orbit;

  bool included() const { return unlockType == UnlockSkinType::Included; }
  void Fields(engine::data::FieldVisitor& f);
};

// assets/data/ball_skins.json: the look of every skin of the catalogue and the
// two balls' colourways. The ball skeleton is generated from it at load.
class BallLookList final : public engine::data::DataAsset {
  TR_DATA_ASSET(BallLookList)

 public:
  BallColorway red;
  BallColorway blue;
  BallColorway neutral;  // the plain "default" and "0" skins
  std::vector<BallLook> skins;

  void Fields(engine::data::FieldVisitor& f) override;
};

}  // namespace looks

#define TR_BALL_ENUM_NAMES(E)                                         \
  template <>                                                         \
  struct engine::data::EnumNames<E> {                                 \
    static std::span<const std::pair<int64_t, std::string_view>> values(); \
  };
TR_BALL_ENUM_NAMES(looks::BodyPattern)
TR_BALL_ENUM_NAMES(looks::EyeStyle)
TR_BALL_ENUM_NAMES(looks::MouthStyle)
TR_BALL_ENUM_NAMES(looks::HatStyle)
TR_BALL_ENUM_NAMES(looks::AccessoryStyle)
TR_BALL_ENUM_NAMES(looks::PremiumEffect)
TR_BALL_ENUM_NAMES(looks::BallMark)
#undef TR_BALL_ENUM_NAMES
