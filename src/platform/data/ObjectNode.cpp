/*
 * Parses the JSON description of an object and its children into an ObjectNode tree, and applies
 * the parsed properties to a live object. Parse takes the keys in file order, offers each to
 * ObjectProps::ParseKey first and handles the structural ones itself, calling itself for children.
 * Component and override lists go through Parser, which puts the object's path in front of
 * messages. The first problem ends the whole parse, and out is then only partly filled.
 */
#include "platform/data/ObjectNode.h"

#include <charconv>

#include "platform/data/JsonValue.h"
#include "platform/data/Where.h"
#include "platform/object/GameObject.h"

namespace engine::data {
namespace {

// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
// returned. "enemies/Fly" gives "Fly".
std::string LastSegment(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The name a raw object line will get, for messages before it is parsed.
std::string NameInFile(const Json& json) {
  // The values are not validated yet, so one of the wrong type is skipped here and reported later
  // by the parse itself.
  for (const char* key : {"name", "id"})
    if (auto it = json.find(key); it != json.end() && it->is_string()) return it->get<std::string>();
  if (auto it = json.find("prefab"); it != json.end() && it->is_string()) return LastSegment(it->get<std::string>());
  return "GameObject";
}

// "#" and "/" have a meaning in reference texts such as "#door/BasicGate", so an id containing
// them could not be told apart from a path.
bool ValidId(const std::string& id) { return !id.empty() && id.find_first_of("./#@[]") == std::string::npos; }

// Collects the first problem of a parse with the prefix of the object it is about.
struct Parser {
  const std::string& file;
  const std::string& path;
  std::string& error;

  bool Fail(const std::string& problem) {
    error = WhereObject(file, path) + ": " + problem;
    return false;
  }
  bool FailKey(const std::string& key, const std::string& problem) { return Fail("key \"" + key + "\": " + problem); }

  bool Components(const Json& list, std::vector<ComponentNode>& out) {
    if (!list.is_array()) return FailKey("components", "expected a list, got " + Describe(list));
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& entry = list[i];
      const std::string at = "components[" + std::to_string(i) + "]";
      if (!entry.is_object()) return FailKey(at, "expected an object, got " + Describe(entry));
      auto type = entry.find("type");
      if (type == entry.end() || !type->is_string()) return FailKey(at, "needs a \"type\"");
      // Starts with enabled true and a copy of the whole entry. "type" and "enabled" are then
      // erased so that fields holds just the component's own fields; JsonReader treats a key that
      // no field takes as an error.
      ComponentNode node{type->get<std::string>(), true, entry};
      node.fields.erase("type");
      if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
        if (std::string problem = FromJson(*enabled, node.enabled); !problem.empty()) {
          // The type is known by now, so the message names the component instead of its list
          // index.
          error = WhereComponent(file, path, node.type) + ": key \"enabled\": " + problem;
          return false;
        }
        node.fields.erase("enabled");
      }
      out.push_back(std::move(node));
    }
    return true;
  }

  bool Override(const std::string& key, const Json& value, OverrideNode& out) {
    // Splits at the last colon: "door/Hinge:Collider[1]" gives path "door/Hinge", type "Collider"
    // and index 1. Without a colon the path is empty and the whole key is the type.
    const size_t colon = key.rfind(':');
    out.key = key;
    out.path = colon == std::string::npos ? "" : key.substr(0, colon);
    const std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
    if (!ParseTypeIndex(type, out.type, out.index))
      return Fail("set \"" + key + "\": expected \"[path:]Type\" or \"[path:]Type[n]\"");
    if (!value.is_object()) return Fail("set \"" + key + "\": expected an object, got " + Describe(value));
    // Component fields are kept as raw JSON, unchecked here. GameObject properties have a fixed
    // set of keys, so they are parsed below and a bad one fails at once.
    if (out.type != "GameObject") {
      out.fields = value;
      return true;
    }
    for (const auto& [prop, v] : value.items()) {
      std::string problem;
      if (!out.props.ParseKey(prop, v, problem)) return Fail("set \"" + key + "\": unknown key \"" + prop + "\"");
      if (!problem.empty()) return Fail("set \"" + key + "\": key \"" + prop + "\": " + problem);
    }
    return true;
  }

  bool Overrides(const Json& set, std::vector<OverrideNode>& out) {
    if (!set.is_object()) return FailKey("set", "expected an object, got " + Describe(set));
    for (const auto& [key, value] : set.items()) {
      OverrideNode node;
      if (!Override(key, value, node)) return false;
      out.push_back(std::move(node));
    }
    return true;
  }
};

}  // namespace

// The result tells whether the key is known, not whether its value was good: a bad value returns
// true with problem set. Callers must check both.
bool ObjectProps::ParseKey(const std::string& key, const Json& value, std::string& problem) {
  auto read = [&](auto& slot) {
    // The optional's value type selects the FromJson overload. The slot is filled only on success,
    // so a property that is absent or bad stays unset.
    std::remove_reference_t<decltype(*slot)> v{};
    problem = FromJson(value, v);
    if (problem.empty()) slot = v;
    return true;
  };
  if (key == "name") return read(name);
  if (key == "tag") return read(tag);
  if (key == "layer") return read(layer);
  if (key == "active") return read(active);
  if (key == "position") return read(position);
  if (key == "rotation") return read(rotation);
  if (key == "scale") {
    read(scale);
    // The Vec3 reader leaves z at 0 for two numbers, which would flatten the object: [2, 3] must
    // become (2, 3, 1).
    if (scale && value.size() == 2) scale->z = 1.0f;  // a flat [x, y] scale keeps depth
    return true;
  }
  return false;
}

// Properties that are not set leave the object's current values alone, and name is not applied
// here. SetActive comes last, so whatever it sets off sees the final tag, layer and pose.
void ObjectProps::ApplyTo(GameObject& go) const {
  Transform& t = go.transform();
  if (tag) go.tag = *tag;
  if (layer) go.layer = *layer;
  if (position) t.SetLocalPosition(*position);
  if (rotation) t.SetLocalRotation(*rotation);
  if (scale) t.SetLocalScale(*scale);
  if (active) go.SetActive(*active);
}

std::string ObjectNode::DefaultName() const {
  if (!id.empty()) return id;
  return prefab.empty() ? "GameObject" : LastSegment(prefab);
}

bool ObjectNode::Parse(const Json& json, const std::string& file, const std::string& parentPath, ObjectNode& out,
                       std::string& error) {
  if (!json.is_object()) {
    // There is no object to take a name from, so the message can only point to the parent, or to
    // the file at the top level.
    error = file + ": " + (parentPath.empty() ? "" : "under object \"" + parentPath + "\": ") +
            "expected an object, got " + Describe(json);
    return false;
  }
  // Worked out before any key is read, so that an error in the first key can already name the
  // object.
  const std::string path = JoinPath(parentPath, NameInFile(json));
  Parser p{file, path, error};
  // Clears whatever a reused node held from an earlier parse.
  out = ObjectNode{};
  // Overrides wait until the loop ends, because "set" may stand before "prefab" in the file. The
  // pointer refers into json, which outlives this call.
  const Json* set = nullptr;
  for (const auto& [key, value] : json.items()) {
    std::string problem;
    if (out.props.ParseKey(key, value, problem)) {
      if (!problem.empty()) return p.FailKey(key, problem);
    } else if (key == "id" || key == "prefab") {
      std::string& slot = key == "id" ? out.id : out.prefab;
      if (!value.is_string() || (key == "id" ? !ValidId(value.get<std::string>()) : value.get<std::string>().empty()))
        return p.FailKey(key, key == "id" ? "expected a name without . / # @ [ ], got " + Describe(value)
                                          : "expected a prefab name, got " + Describe(value));
      slot = value.get<std::string>();
    } else if (key == "components") {
      if (!p.Components(value, out.components)) return false;
    } else if (key == "children") {
      if (!value.is_array()) return p.FailKey(key, "expected a list, got " + Describe(value));
      // Sized before the recursion, so each child is parsed in place and keeps its position in the
      // file.
      out.children.resize(value.size());
      for (size_t i = 0; i < value.size(); ++i)
        if (!Parse(value[i], file, path, out.children[i], error)) return false;
    } else if (key == "set") {
      set = &value;
    } else {
      return p.Fail("unknown key \"" + key + "\"");
    }
  }
  if (!set) return true;
  if (out.prefab.empty()) return p.FailKey("set", "overrides need a \"prefab\"");
  return p.Overrides(*set, out.overrides);
}

// Splits "Coin[2]" into type "Coin" and index 2; a plain "Coin" gets index 0.
bool ParseTypeIndex(std::string_view text, std::string& type, int& index) {
  index = 0;
  const size_t open = text.find('[');
  if (open == std::string_view::npos) {
    type = std::string(text);
    // A closing bracket without an opening one, as in "Coin2]", is refused.
    return !type.empty() && text.find(']') == std::string_view::npos;
  }
  // Refuses a missing type ("[1]"), text after the bracket ("Coin[1]x") and empty brackets: in
  // "Coin[]" open is 4 and the size 6, so 4 + 2 >= 6.
  if (open == 0 || text.back() != ']' || open + 2 >= text.size()) return false;
  const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
  int n = 0;
  // from_chars accepts a leading minus and stops at the first non-digit. The checks below
  // therefore refuse "-1" by its first character and "1][2" because end falls short.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Digits only, and an index an int holds: a huge one must not wrap to a small one.
  if (digits.front() < '0' || digits.front() > '9' || ec != std::errc() || end != digits.data() + digits.size())
    return false;
  type = std::string(text.substr(0, open));
  index = n;
  return true;
}

}  // namespace engine::data
