/*
 * Declares a gift box with its scene parts, the two sets of sprites it can wear and the state kept
 * between openings. The popup calls Init to fill the box and, on the first opening only, OpenDoor
 * afterwards. Taps then reach WatchAd or Claim.
 */
#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/TextureRef.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/GiftData.h"

// One box of the level gift: its skin, the ads watched toward it, and two
// doors that slide open the first time the box is shown.
class GiftItem final : public engine::Component {
  TR_COMPONENT(GiftItem)

 public:
  // Local x where each door ends its slide, in the same space as the closed places kept below.
  static constexpr float kDoor1OpenX = -225.0f;
  static constexpr float kDoor2OpenX = 275.0f;
  static constexpr float kDoorDuration = 1.0f;
  static constexpr const char* kAdPlacement = "Rewarded_GiftPopup_UnlockSKin";

  engine::Ref<engine::ui::Image> bg;
  engine::Ref<engine::ui::Image> front;
  engine::Ref<engine::ui::Image> door1;
  engine::Ref<engine::ui::Image> door2;
  // Init picks the normal or the special set according to the entry's isSpecial flag and copies it
  // onto the four images above.
  engine::TextureRef normalBg, normalFront, normalDoor1, normalDoor2;
  engine::TextureRef specialBg, specialFront, specialDoor1, specialDoor2;
  engine::Ref<engine::GameObject> specialEffect;
  engine::Ref<engine::GameObject> claimedObj;
  engine::Ref<engine::ui::Text> numberText;
  engine::Ref<engine::SkeletonGraphic> red;
  engine::Ref<engine::SkeletonGraphic> blue;
  engine::Ref<engine::ui::Button> watchAdButton;
  engine::Ref<engine::ui::Button> claimButton;

  // With firstOpen the doors stay shut until OpenDoor; without it they are hidden at once.
  void Init(const GiftInfo& info, bool firstOpen);
  void OpenDoor();
  void WatchAd();
  void Claim();
  const GiftInfo& item() const { return _item; }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void ShowButtons(int progress);
  void ShowLook();
  void ShowSkin();
  void ShowProgress(int progress);
  void Receive();

  GiftInfo _item;
  // Recorded by the first Init; each later Init puts the doors back here.
  float _door1ClosedX = 0.0f;
  float _door2ClosedX = 0.0f;
  bool _isInit = false;
};
