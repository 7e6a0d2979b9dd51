/*
 * Sends the spider between two points by tweens that start one another: MoveDown crawls to
 * points[1] and hands over to MoveUp, which crawls to points[0] and hands back. Init must run
 * first, as it places the body, hooks up the trigger and draws the thread. Both moves check
 * HasThread again, so losing the body or a point ends the loop at the next turn.
 */
#include "level_elements/hazards/Spider.h"

#include "characters/CharacterController.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/object/WeakCall.h"

void Spider::Start() { Init(); }

bool Spider::HasThread() const { return target && points.size() >= 2 && points[0] && points[1]; }

void Spider::Init() {
  // The markers are only hidden; their positions are still read at the start of each crawl.
  for (const auto& point : points)
    if (point) point->gameObject().SetActive(false);
  if (!HasThread()) return;
  target->SetPosition(points[0]->position());
  if (trigger)
    trigger->onTriggerEnter =
        engine::WeakCall(*this, [](Spider& self, const std::string&, engine::Transform& other) { self.Hit(other); });
  if (lineRenderer) {
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, points[0]->position());
    lineRenderer->SetPosition(1, target->position());
  }
  MoveDown();
}

void Spider::MoveDown() {
  if (HasThread()) Crawl(points[1], &Spider::MoveUp);
}

void Spider::MoveUp() {
  if (HasThread()) Crawl(points[0], &Spider::MoveDown);
}

// Silent through each pause: the crawl restarts when the move itself begins.
void Spider::Crawl(const engine::Ref<engine::Transform>& to, void (Spider::*next)()) {
  if (audio) audio->Stop(false);
  // The callbacks hold a Ref and test it, because the tween runs on target and may still fire once
  // this component is gone.
  const engine::Ref<Spider> self(this);
  engine()
      .tweens()
      .Move(*target, to->position(), moveTime)
      .SetDelay(delayTime)
      .SetEase(engine::Ease::Linear)
      .OnStart([self] {
        if (self && self->audio) self->audio->Play(true);
      })
      .OnUpdate([self] {
        if (self) self->FollowBody();
      })
      .OnComplete([self, next] {
        if (self) (self.get()->*next)();
      });
}

// Point 0 stays where Init put it, at the top; only the lower end follows the body.
void Spider::FollowBody() {
  if (lineRenderer && target) lineRenderer->SetPosition(1, target->position());
}

void Spider::Hit(engine::Transform& other) {
  if (auto* ball = other.gameObject().GetComponent<CharacterController>()) ball->Damage(hiddenCheckPoint, force, 1);
}

void Spider::Fields(engine::data::FieldVisitor& f) {
  f("target", target);
  f("points", points);
  f("lineRenderer", lineRenderer);
  f("moveTime", moveTime);
  f("delayTime", delayTime);
  f("trigger", trigger);
  f("hiddenCheckPoint", hiddenCheckPoint);
  f("audio", audio);
  f("force", force);
}
