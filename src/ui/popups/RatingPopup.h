#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "ui/popups/BasePopup.h"

// Asks for a star rating; four stars or more also open the store review.
class RatingPopup final : public BasePopup {
  TR_COMPONENT(RatingPopup)

 public:
  static constexpr float kReviewFrom = 4.0f;
  static constexpr int kStars = 5;

  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Slider> slider;  // 0 to kStars
  engine::Ref<engine::ui::Button> rateButton;
  engine::Ref<engine::ui::Button> laterButton;
  std::vector<engine::Ref<engine::GameObject>> on;  // the lit stars, first to last

  void Initialized();
  // A whole value v lights exactly the first v stars.
  void ShowStars(float value);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();
  void Rate();
  void SetStar(int index, bool lit);

  bool _isInit = false;
};
