#pragma once
#include <functional>
#include <utility>

#include "platform/object/Ref.h"

namespace engine {

// A callback bound weakly to an object: calling it runs f(owner, args...)
// while the owner lives, and does nothing once it is freed. For callbacks that
// may fire after their object is gone (tween completions, ads, delayed calls):
//   tween.OnComplete(WeakCall(*this, [](Door& self) { self.Close(); }));
//   tween.OnComplete(WeakCall(*this, &Door::Close));
//   tween.OnComplete(WeakCall<&Door::Close>(*this));  // no pointer held: small enough
//                                                      // for a std::function's own room
template <auto Method, class T>
auto WeakCall(T& owner) {
  return [owner = Ref<T>(owner)](auto&&... args) {
    if (T* self = owner.get()) std::invoke(Method, *self, std::forward<decltype(args)>(args)...);
  };
}

template <class T, class F>
auto WeakCall(T& owner, F f) {
  return [owner = Ref<T>(owner), f = std::move(f)](auto&&... args) {
    if (T* self = owner.get()) std::invoke(f, *self, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
