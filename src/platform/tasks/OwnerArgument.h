#pragma once
#include <type_traits>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace engine {

// How a coroutine promise finds the object a coroutine belongs to: its first
// argument, which is `*this` for a member function. Tested by convertibility
// because GCC 12 hands `*this` to the promise as a type that converts to a base
// reference but does not match one directly.
template <class T>
concept ComponentArgument = std::is_convertible_v<T&&, Component&>;
template <class T>
concept GameObjectArgument = std::is_convertible_v<T&&, GameObject&>;
template <class T>
concept OwnerArgument = ComponentArgument<T> || GameObjectArgument<T>;

template <class... Args>
inline constexpr bool kFirstIsOwner = false;
template <class First, class... Rest>
inline constexpr bool kFirstIsOwner<First, Rest...> = OwnerArgument<First>;

}  // namespace engine
