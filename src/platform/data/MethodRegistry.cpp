/*
 * Keeps the methods that data files may call by name and finds the one that fits a target. Find
 * asks Lookup about the target itself and then, for a GameObject, about its components. Bindings
 * share ownership of the entry, so a method stays alive after a later registration replaces it.
 */
#include "platform/data/MethodRegistry.h"

#include "platform/data/Where.h"

namespace engine::data {

std::string_view ArgTypeName(ArgType type) {
  switch (type) {
    case ArgType::None: return "no argument";
    case ArgType::Bool: return "a bool";
    case ArgType::Int: return "an int";
    case ArgType::Float: return "a float";
    case ArgType::String: return "a string";
  }
  return "?";
}

ArgType ArgTypeOf(const Argument& argument) {
  // The order must match the alternatives of Argument: an int is alternative 2 and so gives
  // ArgType::Int.
  constexpr ArgType kByIndex[] = {ArgType::None, ArgType::Bool, ArgType::Int, ArgType::Float, ArgType::String};
  return kByIndex[argument.index()];
}

MethodRegistry::MethodRegistry() {
  Add<GameObject>("SetActive", &GameObject::SetActive);
  Add<Component>("SetEnabled", &Component::SetEnabled);
}

MethodRegistry& MethodRegistry::Global() {
  static MethodRegistry registry;
  return registry;
}

void MethodRegistry::Insert(Method method) {
  for (auto& m : methods_) {
    if (m->typeName != method.typeName || m->name != method.name) continue;
    // Replacing in place keeps the entry's position, which Lookup uses to choose between base
    // types.
    m = std::make_shared<const Method>(std::move(method));
    return;
  }
  methods_.push_back(std::make_shared<const Method>(std::move(method)));
}

std::shared_ptr<const Method> MethodRegistry::Lookup(const Object& target, std::string_view name) const {
  const std::string type = TypeNameOf(target);
  std::shared_ptr<const Method> inherited;
  for (const auto& m : methods_) {
    if (m->name != name || !m->accepts(target)) continue;
    // An exact type match wins at once. Otherwise the first registered base type is used, however
    // far up the hierarchy it is.
    if (m->typeName == type) return m;
    if (!inherited) inherited = m;
  }
  return inherited;
}

MethodBinding MethodRegistry::Find(Object& target, std::string_view name) const {
  if (auto m = Lookup(target, name)) return {&target, std::move(m)};
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    // Past the Transform: "#door" + "SetEnabled" means the door's behaviour, not its Transform.
    for (const auto& c : go->components())
      if (c.get() != &go->transform())
        if (auto m = Lookup(*c, name)) return {c.get(), std::move(m)};
  }
  return {};
}

}  // namespace engine::data
