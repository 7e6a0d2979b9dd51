/*
 * Books a change of lives in the record, then plays it on screen: a label pops up, holds and
 * fades, and the total rolls from the old count to the new. Addlife takes the old count before it
 * updates the record, because the animation needs both ends. The roll is started by the label's
 * sequence, or directly when there is no label.
 */
#include "player/LifeController.h"

#include <cmath>
#include <string>

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiTween.h"
#include "player/UserDataController.h"

void LifeController::Addlife(int64_t value) {
  const int64_t before = UserDataController::GetTotalLife();
  const int64_t after = UserDataController::CountAfter(before, value);
  UserDataController::UpdateLife(value);
  // Without a label the count still has to reach the record.
  if (!FloatLabel(value, before, after)) CountUp(before, after);
}

std::string LifeController::ChangeLabel(int64_t value) {
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// True means the sequence will call CountUp when it completes, so the caller must not start a
// second count.
bool LifeController::FloatLabel(int64_t value, int64_t before, int64_t after) {
  if (!addLife) return false;
  // Switched on first: an interface label waking up takes its layout place,
  // which would override a start pose set before.
  addLife->gameObject().SetActive(true);
  engine::Transform& label = addLife->transform();
  label.SetLocalPosition({0.0f, LABEL_START_Y, 0.0f});
  label.SetLocalScale({0.0f, 0.0f, 0.0f});
  if (addLifeText) addLifeText->SetText(ChangeLabel(value));
  addLife->alpha = 1.0f;

  engine::TweenManager& tweens = engine().tweens();
  const engine::Ref<LifeController> self(this);
  // The pop takes 0.3 s, the hold 0.5 s, and the fade and rise share the last 0.5 s, so the count
  // starts after about 1.3 s.
  tweens.CreateSequence()
      .Append(tweens.Scale(label, 1.0f, POP_DURATION).SetEase(engine::Ease::OutBack))
      .AppendInterval(HOLD_DURATION)
      .Append(engine::ui::UiTween::Fade(*addLife, 0.0f, FADE_DURATION).SetEase(engine::Ease::InQuad))
      .Join(tweens.LocalMoveY(label, LABEL_END_Y, FADE_DURATION).SetEase(engine::Ease::InQuad))
      .SetUpdate(true)
      .OnComplete([self, before, after] {
        if (self) self->CountUp(before, after);
      })
      .Play();
  return true;
}

void LifeController::CountUp(int64_t before, int64_t after) {
  const engine::Ref<LifeController> self(this);
  engine().tweens()
      .To<float>(
          *this, [before] { return static_cast<float>(before); },
          [self](float v) {
            // Rounded to the nearest whole life: 3.4 shows 3 and 3.5 shows 4.
            if (self) self->ShowLife(std::llround(v));
          },
          static_cast<float>(after), COUNT_DURATION)
      .OnComplete([self] {
        // Ends on the record's total, read afresh, so a change booked during the roll is shown
        // too.
        if (self) self->UpdateLifeText();
      });
}

void LifeController::UpdateLifeText() { ShowLife(UserDataController::GetTotalLife()); }

void LifeController::ShowLife(int64_t value) {
  if (totalLifeText) totalLifeText->SetFormat("{0}", value);
}

void LifeController::Fields(engine::data::FieldVisitor& f) {
  f("totalLifeText", totalLifeText);
  f("addLife", addLife);
  f("addLifeText", addLifeText);
}
