#pragma once
#include "platform/data/Event.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"

// A lesson's copy of a control raises the real control's event, so every
// listener of the real one (the level's own handlers, the lesson's) runs for
// the copy too, whenever it was added. `real` belongs to `realOwner`; the
// forwarding stops once either the owner or the lesson (`lesson`) is gone.
inline void ShareEvent(engine::Event<>& copy, engine::Event<>& real, engine::Object& realOwner,
                       engine::Object& lesson) {
  const engine::Ref<engine::Object> alive(realOwner);
  copy.AddListener(lesson, [alive, &real] {
    if (alive) real.Invoke();
  });
}
