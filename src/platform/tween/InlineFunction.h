#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Sig, std::size_t N = 48>
class InlineFunction;

namespace detail {
template <class T>
struct IsNullableCallable : std::bool_constant<std::is_pointer_v<T> || std::is_member_pointer_v<T>> {};
template <class Sig>
struct IsNullableCallable<std::function<Sig>> : std::true_type {};
template <class Sig, std::size_t N>
struct IsNullableCallable<InlineFunction<Sig, N>> : std::true_type {};
}  // namespace detail

// A move-only std::function that never allocates: the callable always lives in
// the object's own N bytes, and one that does not fit is a compile error, not a
// hidden heap block. For callbacks made every frame (tween legs, completions).
// Calling an empty one does nothing (returns R{}).
template <class R, class... Args, std::size_t N>
class InlineFunction<R(Args...), N> {
 public:
  static constexpr std::size_t kCapacity = N;
  // Enough for pointers, doubles and a std::function on every target we build.
  static constexpr std::size_t kAlign =
      std::max({alignof(void*), alignof(double), alignof(std::function<void()>)});

  InlineFunction() noexcept = default;
  InlineFunction(std::nullptr_t) noexcept {}  // NOLINT: reads like std::function

  template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, InlineFunction> && !std::is_same_v<D, std::nullptr_t> &&
             std::is_invocable_r_v<R, D&, Args...>)
  InlineFunction(F&& f) {  // NOLINT: implicit, as std::function's
    static_assert(sizeof(D) <= N, "callable does not fit this InlineFunction: capture less or raise N");
    static_assert(alignof(D) <= kAlign, "callable is over-aligned for InlineFunction");
    static_assert(std::is_nothrow_move_constructible_v<D>, "InlineFunction moves its callable without throwing");
    if constexpr (detail::IsNullableCallable<D>::value) {
      if (!f) return;  // an empty std::function or null pointer stays empty
    }
    ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
    ops_ = &kOps<D>;
  }

  InlineFunction(InlineFunction&& other) noexcept { Take(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      Take(other);
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const noexcept { return ops_ != nullptr; }

  // As std::function's: const, yet the callable itself may change its state.
  R operator()(Args... args) const {
    if (!ops_) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return ops_->call(buffer_, std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*call)(void* self, Args&&... args);
    void (*move)(void* to, void* from) noexcept;  // move-constructs at `to`, destroys `from`
    void (*destroy)(void* self) noexcept;
  };

  template <class D>
  static constexpr Ops kOps{
      [](void* self, Args&&... args) -> R {
        return std::invoke(*static_cast<D*>(self), std::forward<Args>(args)...);
      },
      [](void* to, void* from) noexcept {
        D* source = static_cast<D*>(from);
        ::new (to) D(std::move(*source));
        source->~D();
      },
      [](void* self) noexcept { static_cast<D*>(self)->~D(); },
  };

  void Take(InlineFunction& other) noexcept {
    if (!other.ops_) return;
    other.ops_->move(buffer_, other.buffer_);
    ops_ = std::exchange(other.ops_, nullptr);
  }
  void Reset() noexcept {
    if (ops_) std::exchange(ops_, nullptr)->destroy(buffer_);
  }

  const Ops* ops_ = nullptr;
  alignas(kAlign) mutable unsigned char buffer_[N];
};

// Tween callbacks (OnStart, OnUpdate, OnComplete, sequence callbacks).
using TweenCallback = InlineFunction<void()>;

}  // namespace engine
