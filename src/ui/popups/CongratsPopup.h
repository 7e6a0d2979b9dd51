#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupFireworks.h"

// Presents skins on the two balls with fireworks: one skin offered for a
// rewarded ad (decline possible after a while), or a list of skins already
// won, confirmed one by one.
class CongratsPopup final : public BasePopup {
  TR_COMPONENT(CongratsPopup)

 public:
  static constexpr const char* kPlacement = "Rewarded_CongratsPopup_ReceiveSkin";
  static constexpr float kSkipDelay = 2.5f;  // unscaled seconds before the skip button grows
  static constexpr float kSkipGrow = 1.0f;
  static constexpr float kFireworkScale = 100.0f;  // local scale of each star burst

  engine::Ref<engine::SkeletonGraphic> red;
  engine::Ref<engine::SkeletonGraphic> blue;
  engine::Ref<engine::ui::Button> gotItButton;
  engine::Ref<engine::ui::Button> okButton;
  engine::Ref<engine::ui::Button> skipButton;
  engine::Ref<engine::GameObject> tryItText;
  engine::Ref<engine::GameObject> congratText;
  // Copied for each burst, as a child of the popup; may carry a SimpleAudio.
  engine::Ref<engine::Object> firework;

  // One skin, offered for an ad.
  void Initialized(const std::string& skin);
  // skins[currentIndex] and the ones after it, each confirmed; afterClose runs
  // when the popup starts closing. The list is not empty and the index inside it.
  void Initialized(const std::vector<std::string>& skins, int currentIndex, Action afterClose);

  const std::string& skin() const { return _skin; }
  int indexSkin() const { return _indexSkin; }

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  // Closed (or its scene gone): the stars go with it, none left for the next opening.
  void OnDisable() override { _fireworks.Clear(); }

 private:
  static constexpr const char* kFireworksTag = "fireworks";

  void Register();
  void ShowSkin(const std::string& skin);
  void StepOne();
  void StepTwo();
  void GotIt();
  void OnAdResult(bool earned);
  void Confirm();
  engine::Routine Fireworks();
  static void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
  static void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown);

  bool _isInit = false;
  std::string _skin;
  std::optional<std::vector<std::string>> _skinList;
  int _indexSkin = 0;
  PopupFireworks _fireworks;
};
