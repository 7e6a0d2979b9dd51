#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace engine::data {

class EventBase;  // platform/data/Event.h
class FieldVisitor;

// Names of an enumeration's values for data files: specialise with a static
// `values()` returning a span of {value, name}. Without one, enums are numbers.
template <class E>
struct EnumNames {
  static std::span<const std::pair<int64_t, std::string_view>> values() { return {}; }
};

// A reference field seen through the visitor: what it holds now, and how to
// point it at something the loader found by id.
struct RefSlot {
  const Object* current = nullptr;
  // Assigns the target; for a GameObject target of a component-typed field the
  // component is picked (by componentType when given). False: wrong type.
  std::function<bool(Object& target, std::string_view componentType)> assign;
  std::string_view expectedType;
  // Points the field at nothing (a null in a data file, an override that unsets).
  std::function<void()> clear;
};

// A list field: its length and a way to visit each element.
struct ListAccess {
  std::function<size_t()> size;
  std::function<void(size_t)> resize;
  std::function<void(FieldVisitor&, size_t index)> visitElement;
};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

// Walks the editor fields of a component or struct by their data-file names.
// One declaration per class, `void Fields(FieldVisitor& f) { f("speed", speed); }`,
// serves reading, writing, reference resolution and error reports.
// An empty name stands for the value in scope itself: a list element, or a
// wrapper struct whose data is one plain value.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, int& value) = 0;
  virtual void Field(std::string_view name, int64_t& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  virtual void Field(std::string_view name, Vec2& value) = 0;
  virtual void Field(std::string_view name, Vec3& value) = 0;
  virtual void Field(std::string_view name, Color& value) = 0;
  virtual void EnumField(std::string_view name, int64_t& value,
                         std::span<const std::pair<int64_t, std::string_view>> names) = 0;
  virtual void RefField(std::string_view name, RefSlot& slot) = 0;
  virtual void ListField(std::string_view name, ListAccess& list) = 0;
  // A nested struct: visit its fields inside the named scope.
  virtual void StructField(std::string_view name, const std::function<void(FieldVisitor&)>& visitFields) = 0;
  // An editor-wired event: its persistent calls are data, resolved against the method registry.
  virtual void EventField(std::string_view name, EventBase& event) = 0;

  template <class T>
  void operator()(std::string_view name, T& value) {
    if constexpr (std::is_enum_v<T>) {
      int64_t raw = static_cast<int64_t>(value);
      EnumField(name, raw, EnumNames<T>::values());
      value = static_cast<T>(raw);
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
      EventField(name, value);
    } else if constexpr (HasFields<T>) {
      StructField(name, [&value](FieldVisitor& v) { value.Fields(v); });
    } else {
      Field(name, value);
    }
  }

  template <class T>
  void operator()(std::string_view name, Ref<T>& ref) {
    RefSlot slot{ref.get(),
                 [&ref](Object& target, std::string_view componentType) {
                   return AssignRef(ref, target, componentType);
                 },
                 TypeNameOf<T>(), [&ref] { ref.Reset(); }};
    RefField(name, slot);
  }

  template <class T>
  void operator()(std::string_view name, std::vector<T>& list) {
    ListAccess access{[&list] { return list.size(); }, [&list](size_t n) { list.resize(n); },
                      [&list](FieldVisitor& v, size_t i) { v(std::string_view{}, list[i]); }};
    ListField(name, access);
  }

 private:
  template <class T>
  static std::string_view TypeNameOf() {
    if constexpr (requires { T::kTypeName; })
      return T::kTypeName;
    else if constexpr (std::is_same_v<T, GameObject>)
      return "GameObject";
    else
      return "Object";
  }

  template <class T>
  static bool AssignRef(Ref<T>& ref, Object& target, std::string_view componentType) {
    if constexpr (std::is_base_of_v<Component, T>) {
      if (auto* go = dynamic_cast<GameObject*>(&target)) {
        for (const auto& c : go->components()) {
          if (!componentType.empty() && componentType != c->TypeName()) continue;
          if (auto* t = dynamic_cast<T*>(c.get())) {
            ref = Ref<T>(t);
            return true;
          }
        }
        return false;
      }
    }
    if (auto* t = dynamic_cast<T*>(&target)) {
      ref = Ref<T>(t);
      return true;
    }
    return false;
  }
};

}  // namespace engine::data
