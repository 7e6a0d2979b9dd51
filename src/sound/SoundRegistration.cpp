/*
 * Publishes the sound classes and the methods that scene data can call on them by name. Components
 * go into one global registry on each call, while the method table is filled a single time behind
 * a static flag.
 */
#include "sound/SoundRegistration.h"

#include "platform/audio/AudioComponents.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"
#include "sound/BgmAudio.h"
#include "sound/SoundGamePlayController.h"
#include "sound/SoundMenuController.h"

namespace {

// Each string is the name a method is looked up by, so renaming a C++ method must leave its string
// alone.
void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<SimpleAudio>("PlaySound", &SimpleAudio::PlaySound);
  methods.Add<SimpleAudio>("Stop", &SimpleAudio::Stop);
  methods.Add<SimpleAudio>("Pause", &SimpleAudio::Pause);
  methods.Add<SimpleAudio>("Resume", &SimpleAudio::Resume);
  methods.Add<SoundManager>("PlayButtonClickSound", &SoundManager::PlayButtonClickSound);
  methods.Add<SoundManager>("Pause", &SoundManager::Pause);
  // PlayPopupSound is added for both controllers because SoundManager, their shared base, declares
  // no such method.
  methods.Add<SoundGamePlayController>("PlayPopupSound", &SoundGamePlayController::PlayPopupSound);
  methods.Add<SoundGamePlayController>("PlayChangeTargetSound", &SoundGamePlayController::PlayChangeTargetSound);
  methods.Add<SoundGamePlayController>("ResumeBgm", &SoundGamePlayController::ResumeBgm);
  methods.Add<SoundMenuController>("PlayPopupSound", &SoundMenuController::PlayPopupSound);
  methods.Add<SoundMenuController>("PlayWinSound", &SoundMenuController::PlayWinSound);
  methods.Add<SoundMenuController>("PlayCashSound", &SoundMenuController::PlayCashSound);
  methods.Add<SoundMenuController>("PlaySpinSound", &SoundMenuController::PlaySpinSound);
}

}  // namespace

void RegisterSoundComponents() {
  engine::RegisterAudioComponents();
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<SimpleAudio>();
  components.Register<BgmAudio>();
  components.Register<SoundManager>();
  components.Register<SoundGamePlayController>();
  components.Register<SoundMenuController>();
  // The comma expression turns a void call into a bool, which lets the static's initialiser run it
  // exactly once.
  static const bool methodsAdded = (RegisterMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
