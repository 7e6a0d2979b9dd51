/*
 * Connects the slider and the buttons once, at the first opening. Moving the slider redraws the
 * stars, and the rate button reads the slider's value at the moment of the press.
 */
#include "ui/popups/RatingPopup.h"

#include "player/UserDataController.h"
#include "services/RatingHelper.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"

void RatingPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("slider", slider);
  f("rateButton", rateButton);
  f("laterButton", laterButton);
  f("on", on);
}

void RatingPopup::Initialized() { Register(); }

void RatingPopup::Register() {
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  PopupButtons::OnClick(*this, rateButton, [](RatingPopup& p) { p.Rate(); });
  PopupButtons::CloseOnClick(*this, laterButton);
  if (slider)
    slider->onValueChanged.AddListener(*this, [this](float value) { ShowStars(value); });
}

void RatingPopup::ShowStars(float value) {
  for (int i = 0; i < kStars && value > static_cast<float>(i); ++i) SetStar(i, true);
  // Starts at the whole part of the value, so it puts out a partly reached star the first loop
  // lit. At 3.5 the first loop lights indices 0 to 3 and this one clears 3 and 4, leaving three
  // stars.
  for (int j = static_cast<int>(value); j < kStars; ++j) SetStar(j, false);
}

void RatingPopup::SetStar(int index, bool lit) {
  // The list comes from data and may hold fewer than kStars entries.
  if (index < 0 || index >= static_cast<int>(on.size())) return;
  if (on[index]) on[index]->SetActive(lit);
}

void RatingPopup::Rate() {
  // Without a slider no review opens, but the rating is still marked as given.
  if (slider && slider->value() >= kReviewFrom) RatingHelper::Rate(engine());
  UserDataController::SetRating();
  UiSounds::PlayClick();
  Close();
}
