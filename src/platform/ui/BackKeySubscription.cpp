/*
 * Ties a back-key registration to an object's lifetime: construction adds the handler, Reset
 * removes it, and moves hand over pointer and id together.
 */
#include "platform/ui/BackKeySubscription.h"

#include <utility>

#include "platform/input/InputSystem.h"

namespace engine::ui {

// input_ is declared before id_, so it is set when id_'s initialiser calls through it.
BackKeySubscription::BackKeySubscription(Engine& engine, Handler handler)
    : input_(&Input(engine)), id_(input_->AddBackHandler(std::move(handler))) {}

BackKeySubscription::BackKeySubscription(BackKeySubscription&& other) noexcept
    : input_(std::exchange(other.input_, nullptr)), id_(std::exchange(other.id_, 0)) {}

BackKeySubscription& BackKeySubscription::operator=(BackKeySubscription&& other) noexcept {
  if (this != &other) {
    Reset();
    input_ = std::exchange(other.input_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void BackKeySubscription::Reset() {
  // Cleared afterwards, so a second Reset does nothing.
  if (input_) input_->RemoveBackHandler(id_);
  input_ = nullptr;
  id_ = 0;
}

}  // namespace engine::ui
