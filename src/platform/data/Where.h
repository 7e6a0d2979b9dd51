#pragma once
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace engine::data {

// The registered type name of any object: a component's, an asset's, or "GameObject".
std::string TypeNameOf(const Object& object);
// `Probe on "door"`, `object "door"`, `Catalogue "data/Catalogue"`.
std::string DescribeObject(const Object& object);

// The prefixes of load messages, so every error names things the same way:
// `assets/scenes/Title.json: object "title/label" component "TextLabel": ...`.
inline std::string WhereObject(std::string_view file, std::string_view objectPath) {
  return std::string(file) + ": object \"" + std::string(objectPath) + "\"";
}

inline std::string WhereComponent(std::string_view file, std::string_view objectPath, std::string_view type) {
  return WhereObject(file, objectPath) + " component \"" + std::string(type) + "\"";
}

inline std::string WhereAsset(std::string_view file, std::string_view type) {
  return std::string(file) + ": asset \"" + std::string(type) + "\"";
}

inline std::string JoinPath(std::string_view parent, std::string_view name) {
  return parent.empty() ? std::string(name) : std::string(parent) + "/" + std::string(name);
}

}  // namespace engine::data
