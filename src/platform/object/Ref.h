#pragma once
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "platform/object/Object.h"

namespace engine {

// A weak handle to an Object. Reads as absent (null, false) once the target is
// freed, even if its slot has been reused since. Cheap to copy: 8 bytes.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}  // NOLINT: a null Ref reads like a null pointer
  Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}  // NOLINT
  Ref(T& target) : handle_(static_cast<const Object&>(target).handle()) {}  // NOLINT

  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: upcast like a pointer

  T* get() const {
    // Checked here rather than on the class, so a type may hold a Ref to its own kind.
    static_assert(std::is_base_of_v<Object, T>, "Ref targets are Objects");
    return static_cast<T*>(ObjectTable::Lookup(handle_));
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "dereferenced an absent Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }

  // Downcast; absent when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  Handle handle() const { return handle_; }
  void Reset() { handle_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  Handle handle_;
};

}  // namespace engine
