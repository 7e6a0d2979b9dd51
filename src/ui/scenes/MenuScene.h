#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/render/TextureRef.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "rewards/SkinData.h"
#include "ui/scenes/BallAnimationMenu.h"

// The hub between levels: the two balls in the chosen skin, the counters and
// the menu buttons. Right after a won level it shows the win popup and stacks
// over it whatever the progress calls for, so the player meets those first
// and the win last.
class MenuScene final : public SceneSingleton<MenuScene> {
  TR_COMPONENT(MenuScene)

 public:
  static constexpr int kForestLevels = 50;     // the factory backdrop from the next level on
  static constexpr int kSpinAfterLevel = 4;    // the free spin offers itself above this level
  static constexpr int64_t kFreeHeartLives = 3;
  static constexpr float kFadeDuration = 0.5f;  // the bottom-right group, linear
  static constexpr double kStartDelay = 0.1;    // seconds of game time before the level loads
  static constexpr const char* kFreeHeartPlacement = "Rewarded_Menu_FreeHeart";

  engine::Ref<engine::ui::CanvasGroup> bottomRight;
  engine::Ref<engine::ui::CanvasGroup> topRight;
  engine::Ref<engine::ui::Button> startButton;
  engine::Ref<engine::ui::Button> skinButton;
  engine::Ref<engine::ui::Button> heartAdButton;
  engine::Ref<engine::ui::Button> luckyButton;
  engine::Ref<engine::ui::Button> missionButton;
  engine::Ref<engine::ui::Button> giftButton;
  engine::Ref<BallAnimationMenu> red;
  engine::Ref<BallAnimationMenu> blue;
  engine::Ref<SkinData> skinData;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Image> grade;
  engine::TextureRef factoryBg;
  engine::TextureRef factoryGrade;

  // The daily gift has offered itself once in this run.
  static inline bool firstTime = false;

  // The win popup's closing brings the group back.
  void ShowBottomRight();
  void ShowTopRight(bool isShow);
  // Both balls put on the selected skin.
  void UpdateBall();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  void Initialization();
  void WireButtons();
  void OpenPopupsWithoutWin();
  void OpenPopupsAfterWin(int lastLevelWin);
  // The skin that a win of that level offers, if any.
  std::optional<std::string> FindLevelSkin(int level) const;
  void FadeBottomRight(float alpha);
  void PlayBalls(void (BallAnimationMenu::*play)());

  void OnStart();
  void OnSkin();
  void OnFreeHeart();
  void OnLucky();
  void OnMission();
  void OnGift();
  engine::Task StartLevel();
};
