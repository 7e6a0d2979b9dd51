#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/object/GameObject.h"

namespace engine::data {

// The one parameter an editor-wired method may take.
enum class ArgType { None, Bool, Int, Float, String };
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

std::string_view ArgTypeName(ArgType type);  // "no argument", "a bool", ...
ArgType ArgTypeOf(const Argument& argument);

template <class T>
constexpr ArgType ArgTypeOfValue() {
  if constexpr (std::is_same_v<T, bool>) return ArgType::Bool;
  else if constexpr (std::is_same_v<T, int>) return ArgType::Int;
  else if constexpr (std::is_same_v<T, float>) return ArgType::Float;
  else if constexpr (std::is_same_v<T, std::string>) return ArgType::String;
  else static_assert(!sizeof(T), "the argument must be bool, int, float or std::string");
}

template <class... P>
constexpr ArgType ArgTypeFor() {
  static_assert(sizeof...(P) <= 1, "editor-wired methods and events take at most one argument");
  if constexpr (sizeof...(P) == 0)
    return ArgType::None;
  else
    return (ArgTypeOfValue<std::decay_t<P>>(), ...);
}

// A method that data files can name: how to tell its owner type and how to call it.
struct Method {
  std::string typeName;
  std::string name;
  ArgType parameter = ArgType::None;
  std::function<bool(const Object&)> accepts;
  // The argument holds the parameter's type (checked when a call is bound).
  std::function<void(Object&, const Argument&)> invoke;
};

// What a method name found on a target: the object to call (a component when
// the target was its GameObject) and the method. Both null when none fits.
struct MethodBinding {
  Object* target = nullptr;  // non-owning: the object the name was looked up on, or one of its components
  std::shared_ptr<const Method> method;
};

// Methods that editor-wired events may call, by owner type name and method
// name. One line per method: `methods.Add<BigFan>("Open", &BigFan::Open);`.
class MethodRegistry {
 public:
  // Starts with GameObject.SetActive(bool) and Component.SetEnabled(bool).
  MethodRegistry();
  static MethodRegistry& Global();

  template <class T, class C, class R, class... P>
    requires std::is_base_of_v<C, T>
  void Add(std::string name, R (C::*method)(P...)) {
    AddMethod<T, P...>(std::move(name), [method](T& t, P... p) { (t.*method)(std::forward<P>(p)...); });
  }
  template <class T, class C, class R, class... P>
    requires std::is_base_of_v<C, T>
  void Add(std::string name, R (C::*method)(P...) const) {
    AddMethod<T, P...>(std::move(name), [method](T& t, P... p) { (t.*method)(std::forward<P>(p)...); });
  }

  // Looks on the target's own type first, then on any registered base type;
  // a GameObject without the method passes the search on to its components
  // (Transform excepted), in order.
  MethodBinding Find(Object& target, std::string_view name) const;

 private:
  template <class T, class... P, class Call>
  void AddMethod(std::string name, Call call) {
    constexpr ArgType parameter = ArgTypeFor<P...>();
    Method m{std::string(OwnerName<T>()), std::move(name), parameter,
             [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
             [call](Object& o, const Argument& arg) {
               T* t = dynamic_cast<T*>(&o);
               if (!t) return;
               if constexpr (sizeof...(P) == 0)
                 call(*t);
               else
                 (CallWith<std::decay_t<P>>(call, *t, arg), ...);
             }};
    Insert(std::move(m));
  }

  template <class V, class Call, class T>
  static void CallWith(const Call& call, T& t, const Argument& arg) {
    if (auto* value = std::get_if<V>(&arg)) call(t, *value);
  }

  template <class T>
  static std::string_view OwnerName() {
    if constexpr (requires { T::kTypeName; }) return T::kTypeName;
    else if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
    else if constexpr (std::is_same_v<T, Component>) return "Component";
    else static_assert(!sizeof(T), "register methods on components (TR_COMPONENT), GameObject or assets");
  }

  void Insert(Method method);
  std::shared_ptr<const Method> Lookup(const Object& target, std::string_view name) const;

  std::vector<std::shared_ptr<const Method>> methods_;  // registration order
};

}  // namespace engine::data
