#pragma once
#include <functional>
#include <vector>

#include "level_elements/platforms/BaseMovingPlatform.h"
#include "platform/data/Event.h"

class BaseSwitch;

// Runs forward when a switch turns it on and back when the last of its
// switches turns off, in unscaled time. Its first switching can be shown as a
// camera cut-scene, played while the level stands frozen.
class TriggerPlatform final : public BaseMovingPlatform {
  TR_COMPONENT(TriggerPlatform)

 public:
  engine::Event<> onTriggerEnd;                   // after the switch-on cut-scene, camera back
  std::vector<engine::Ref<BaseSwitch>> switches;  // every switch that drives this platform
  bool useCinematic = false;                      // show the next switching as a cut-scene; cleared by it

  // `target` is the ball that worked the switch; a cut-scene's camera returns to it.
  void SwitchOn(engine::Ref<engine::Transform> target);
  void SwitchOff(engine::Ref<engine::Transform> target);
  // Whether the coming change will start a cut-scene, so that the switch can freeze the level first.
  bool CanSwitchByCinematic(bool newState) const;
  bool isOn() const { return _isOn; }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  // A cut-scene is pending and there is a camera to play it and a surface to show.
  bool CinematicPending() const;
  int SwitchesOn() const;
  void Switched(engine::Ref<engine::Transform> target);
  void RunPlain(bool forward);
  void RunShown(engine::Ref<engine::Transform> target);
  void RunWatched();
  void EndCutScene();

  bool _isOn = false;
  // A cut-scene under way, from the camera's start until it glides back. A
  // switching meanwhile changes the run it shows, never stops it from ending.
  enum class CutScene { None, CameraOut, Running } _cutScene = CutScene::None;
  bool _cutSceneOfSwitchOn = false;  // its end raises onTriggerEnd
  engine::Ref<engine::Transform> _cutSceneTarget;
};
