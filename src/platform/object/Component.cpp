/*
 * Reaches the scene through the owning GameObject, so nearly everything here needs the component
 * attached first, and passes changes of enabled state and pass membership on to that scene.
 */
#include "platform/object/Component.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Engine& Component::engine() const { return gameObject_->scene().engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  transform().NoteHierarchyChangeHere();
  // Before Awake only the flag is stored. Enabling a component on an inactive object passes false,
  // since live needs both.
  if (awoken_) gameObject_->scene().SetComponentLive(*this, isActiveAndEnabled());
}

void Component::SetInPass(Pass pass, bool in) {
  // Not live: the scene adds or drops every pass of the class when that changes.
  if (!onEnableCalled_ || order_ == 0 || !(Passes() & pass)) return;
  gameObject_->scene().SetInPass(*this, pass, in);
}

}  // namespace engine
