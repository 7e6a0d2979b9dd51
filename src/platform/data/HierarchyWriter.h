#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/JsonReader.h"
#include "platform/data/ObjectNode.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::data {

// Describes a live object and its descendants as an object tree, each field
// written by JsonWriter, so HierarchyBuilder can build a copy. References to
// objects inside the tree become "#id"s of the copy; references to anything
// else are written as tokens that ExternalRefs() resolves to the same targets.
class HierarchyWriter {
 public:
  bool Write(const GameObject& root, ObjectNode& out, std::string& error);
  // Resolves the tokens of outside targets; give it to the builder of the copy.
  RefResolver ExternalRefs() const;

 private:
  void AssignIds(const GameObject& go);
  bool WriteObject(const GameObject& go, ObjectNode& out, std::string& error);
  Json Name(const Object& target);

  std::map<const GameObject*, std::string> ids_;
  std::vector<Ref<Object>> externals_;
};

}  // namespace engine::data
