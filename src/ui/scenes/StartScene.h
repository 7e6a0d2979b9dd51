#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "rewards/SkinData.h"
#include "sound/SimpleAudio.h"

// The first scene: the logo drops in, the title fades up, the jingle plays,
// and the menu opens about five seconds in, or at once on a tap, a key or a
// pad button once the player record has loaded.
class StartScene final : public engine::Component {
  TR_COMPONENT(StartScene)

 public:
  static constexpr int kTargetFrameRate = 300;
  static constexpr float kIconStartY = 800.0f;
  static constexpr float kIconEndY = 110.0f;
  static constexpr float kIconDrop = 1.0f;      // seconds
  static constexpr float kTitleFade = 2.0f;     // seconds
  static constexpr double kTitleHold = 2.0;     // seconds of game time before the menu
  static constexpr double kJingleDelay = 0.45;  // seconds of game time

  engine::Ref<engine::ui::RectTransform> icon;
  // The title; any graphic (a picture or a label) fades.
  engine::Ref<engine::ui::Graphic> text;
  engine::Ref<SimpleAudio> source;
  // Loaded with the scene, so the first record load already owns the skins
  // that every player owns.
  engine::Ref<SkinData> skinData;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowTitle();
  engine::Task OpenMenu();
  engine::Task PlayJingle();
  void LeaveForMenu();

  bool _recordLoaded = false;
  bool _leaving = false;
};
