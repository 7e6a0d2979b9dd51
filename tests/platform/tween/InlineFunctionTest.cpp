/*
 * Checks a move-only callable wrapper that keeps its target within its own bytes. The probe counts
 * its live instances through a shared int and returns its own address when called, so one call
 * shows where the callable sits and the counter shows how often it was destroyed. Later tests
 * cover arguments, captured state and empty sources, and static asserts pin the size and the ban
 * on copying for the tween callback.
 */
#include "platform/tween/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace {

using engine::InlineFunction;

// Counts how many live copies of it exist, and says where it sits when called.
struct Probe {
  int* alive;
  std::array<char, 24> payload{};  // more than std::function keeps in place

  explicit Probe(int* counter) : alive(counter) { ++*alive; }
  // A moved-from probe stays counted until its own destructor runs, so the count is back at 1 only
  // if the wrapper destroys its source after moving out of it.
  Probe(Probe&& other) noexcept : alive(other.alive), payload(other.payload) { ++*alive; }
  Probe& operator=(Probe&&) = delete;
  ~Probe() { --*alive; }
  const void* operator()() const { return this; }
};

// True when p lies in the half-open byte range that f itself occupies; a callable on the heap
// would fall outside it.
template <class F>
bool Inside(const void* p, const F& f) {
  const auto* begin = reinterpret_cast<const unsigned char*>(&f);
  const auto* at = static_cast<const unsigned char*>(p);
  return at >= begin && at < begin + sizeof(f);
}

TEST(InlineFunction, KeepsTheCallableInsideItselfThroughMoves) {
  int alive = 0;
  {
    InlineFunction<const void*()> f = Probe(&alive);
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(Inside(f(), f));

    InlineFunction<const void*()> g = std::move(f);
    EXPECT_FALSE(f);
    EXPECT_EQ(alive, 1) << "a move leaves exactly one callable";
    EXPECT_TRUE(Inside(g(), g));

    InlineFunction<const void*()> h;
    h = std::move(g);
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(Inside(h(), h));
  }
  EXPECT_EQ(alive, 0) << "destroying runs the captures' destructors once";
}

TEST(InlineFunction, ReplacingOrClearingDestroysTheOldCallableOnce) {
  int first = 0;
  int second = 0;
  InlineFunction<const void*()> f = Probe(&first);
  // The first probe must die during this assignment, since its counter is read while f is still
  // alive.
  f = InlineFunction<const void*()>(Probe(&second));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  f = nullptr;
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(f);
}

TEST(InlineFunction, CallsWithArgumentsAndKeepsMutableState) {
  InlineFunction<int(int)> counter = [total = 0](int step) mutable { return total += step; };
  EXPECT_EQ(counter(2), 2);
  EXPECT_EQ(counter(3), 5);

  auto owned = std::make_unique<int>(7);  // move-only captures are fine
  InlineFunction<int()> take = [p = std::move(owned)] { return *p; };
  EXPECT_EQ(take(), 7);
}

TEST(InlineFunction, EmptyOnesDoNothingWhenCalled) {
  InlineFunction<void()> none;
  InlineFunction<void()> null = nullptr;
  // An empty std::function and a null function pointer are values that could be stored like any
  // callable. The wrapper has to recognise them on construction, or it would test as full and the
  // call would throw or jump through null.
  InlineFunction<void()> fromEmpty = std::function<void()>();
  void (*noPointer)() = nullptr;
  InlineFunction<void()> fromNull = noPointer;
  InlineFunction<int()> value;
  for (InlineFunction<void()>* f : {&none, &null, &fromEmpty, &fromNull}) {
    EXPECT_FALSE(*f);
    (*f)();
  }
  EXPECT_EQ(value(), 0);

  int calls = 0;
  InlineFunction<void()> wrapped = std::function<void()>([&calls] { ++calls; });
  ASSERT_TRUE(wrapped);
  wrapped();
  EXPECT_EQ(calls, 1);
}

// The room is the whole point: a tween callback holds a std::function or a
// few handles, and the object costs no more than one aligned word beyond its room.
static_assert(sizeof(engine::TweenCallback) <= engine::TweenCallback::kCapacity + engine::TweenCallback::kAlign);
static_assert(std::is_constructible_v<engine::TweenCallback, std::function<void()>>);
static_assert(!std::is_copy_constructible_v<engine::TweenCallback>);

}  // namespace
