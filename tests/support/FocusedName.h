#pragma once
#include <string>

#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"

// The name of the control the keyboard and pad focus is on, "<none>" without one.
inline std::string FocusedName(engine::Engine& engine) {
  engine::ui::FocusGroup* group = engine::ui::Focus(engine).ActiveGroup();
  const engine::ui::Selectable* s = group ? group->focused() : nullptr;
  return s ? s->gameObject().name : "<none>";
}
