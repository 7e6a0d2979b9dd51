/*
 * Turns an object into text for messages by testing its dynamic type, component first, then asset,
 * then the plain forms.
 */
#include "platform/data/Where.h"

#include "platform/data/Asset.h"
#include "platform/object/GameObject.h"

namespace engine::data {

std::string TypeNameOf(const Object& object) {
  if (auto* c = dynamic_cast<const Component*>(&object)) return c->TypeName();
  if (auto* a = dynamic_cast<const Asset*>(&object)) return a->TypeName();
  if (dynamic_cast<const GameObject*>(&object)) return "GameObject";
  return "Object";
}

// A component is placed by its game object's name, an asset by its path, and anything else by its
// own name.
std::string DescribeObject(const Object& object) {
  if (auto* c = dynamic_cast<const Component*>(&object))
    return std::string(c->TypeName()) + " on \"" + c->gameObject().name + "\"";
  if (auto* a = dynamic_cast<const Asset*>(&object)) return std::string(a->TypeName()) + " \"" + a->path() + "\"";
  return "object \"" + object.name + "\"";
}

}  // namespace engine::data
