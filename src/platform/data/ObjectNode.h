#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/math/Vec3.h"

namespace engine {
class GameObject;
}

namespace engine::data {

// What an object line may set on a GameObject; absent values keep the
// defaults (or, on a prefab instance, the prefab's).
struct ObjectProps {
  std::optional<std::string> name;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<Vec3> position;  // local
  std::optional<float> rotation;  // local z, degrees
  std::optional<Vec3> scale;

  // Takes key when it is one of the properties. False: not a property; a
  // property with a bad value sets problem and returns true.
  bool ParseKey(const std::string& key, const Json& value, std::string& problem);
  void ApplyTo(GameObject& go) const;  // the name excepted: it is given at creation
};

// One entry of "components": {"type": "Coin", "enabled": false, ...fields}.
struct ComponentNode {
  std::string type;
  bool enabled = true;
  Json fields = Json::object();
};

// One entry of a prefab instance's "set": the key "Body/Icon:SpriteRenderer"
// names a child by its path of names (none: the instance root) and a
// component type, or "GameObject" for the child's own properties.
struct OverrideNode {
  std::string key;
  std::string path;
  std::string type;
  int index = 0;  // "Type[1]": the second component of that type
  Json fields = Json::object();
  ObjectProps props;  // for "GameObject"
};

// One object of a scene or prefab file, parsed and checked for shape; fields
// stay JSON until the object is built and its components can read them.
struct ObjectNode {
  std::string id;
  std::string prefab;  // an instance of prefabs/<prefab> when set
  ObjectProps props;
  std::vector<ComponentNode> components;
  std::vector<ObjectNode> children;
  std::vector<OverrideNode> overrides;

  // The name the object gets when the file names none: its id, else its prefab's name.
  std::string DefaultName() const;

  // file names the source in messages; parentPath is the path of names above this object.
  static bool Parse(const Json& json, const std::string& file, const std::string& parentPath, ObjectNode& out,
                    std::string& error);
};

// "Type" or "Type[2]"; false when the brackets are malformed.
bool ParseTypeIndex(std::string_view text, std::string& type, int& index);

}  // namespace engine::data
