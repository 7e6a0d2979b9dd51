#pragma once
#include <functional>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/LineRenderer.h"
#include "platform/tasks/Task.h"
#include "sound/SimpleAudio.h"

// Two jaws that close and open sideways forever from level start: a wait of
// firstDelay, then strokes of distance / speed seconds, each begun `delay`
// after the last one ended, with a stamp sound at every close. The arms are
// lines from behind each jaw to the jaw.
class Stamping final : public engine::Component {
  TR_COMPONENT(Stamping)

 public:
  engine::Ref<engine::GameObject> left;
  engine::Ref<engine::GameObject> right;
  engine::Ref<engine::LineRenderer> leftLine;
  engine::Ref<engine::LineRenderer> rightLine;
  float distance = 0.0f;  // how far each jaw opens beyond its closed place
  float speed = 0.0f;
  float delay = 0.0f;
  float firstDelay = 0.0f;
  engine::Ref<SimpleAudio> audio;

  // Puts the jaws open and redraws the arms; also run by the level editor.
  void OnvalueChange();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

  // The close stroke, after `delay`; complete runs when the left jaw arrives.
  void Move(float delay, std::function<void()> complete);
  // The open stroke, likewise.
  void ReserveMove(float delay, std::function<void()> complete);

 private:
  engine::Task Run();
  void Close();
  void Stamp();
  void Stroke(float gap, float delay, std::function<void()> complete);
  void Jaw(const engine::Ref<engine::GameObject>& jaw, const engine::Ref<engine::LineRenderer>& arm, float x,
           float seconds, float delay, std::function<void()> complete);
  static void FollowJaw(const engine::Ref<engine::GameObject>& jaw, const engine::Ref<engine::LineRenderer>& arm);

  float _delta = 0.85f;  // half of the gap left between the closed jaws
};
