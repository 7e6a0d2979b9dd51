#include "platform/ui/BackKeyListener.h"

namespace engine::ui {

void BackKeyListener::Fields(data::FieldVisitor& f) {
  f("onBack", onBack);
  f("consume", consume);
}

void BackKeyListener::OnEnable() {
  subscription_ = BackKeySubscription(engine(), [self = Ref<BackKeyListener>(this)] {
    if (!self) return false;
    const bool take = self->consume;  // read first: a listener may destroy itself
    self->onBack.Invoke();
    return take;
  });
}

}  // namespace engine::ui
