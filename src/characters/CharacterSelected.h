#pragma once
#include "platform/audio/AudioListener.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class CharacterController;

// What marks the ball under control: a marker over it, a particle trail, and
// the scene's ear (the audio listener), which only that ball has switched on.
class CharacterSelected final : public engine::Component {
  TR_COMPONENT(CharacterSelected)

 public:
  engine::Ref<engine::GameObject> selected;
  engine::Ref<engine::GameObject> particle;
  engine::Ref<engine::AudioListener> audio;

  void Init(CharacterController& controller);
  void OnCharacterSelected();
  void OnCharacterUnSelected();
  // The marker only: a hidden ball shows no marker, a shown one shows it also
  // when it is not under control.
  void HideBall(bool isHide);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Select(bool on);

  engine::Ref<CharacterController> _controller;
};
