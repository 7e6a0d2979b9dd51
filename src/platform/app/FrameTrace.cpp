#include "platform/app/FrameTrace.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/app/Engine.h"

namespace engine {
namespace {

// Names are checked as UTF-8 on the command line; should other bytes still
// come, they are replaced rather than thrown over.
std::string JsonString(const std::string& s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Shortest text that reads back as the same float; JSON has no infinities.
std::string JsonNumber(float v) { return std::isfinite(v) ? fmt::format("{}", v) : "null"; }

// Depth first, inactive objects included: the trace reports them as inactive.
const GameObject* FindInHierarchy(const Transform& t, const std::string& name) {
  const GameObject& go = t.gameObject();
  // An object being destroyed is passed over, but its children are still searched. With duplicate
  // names, the first in depth-first order wins.
  if (go.name == name && !go.IsDestroying()) return &go;
  for (int i = 0; i < t.childCount(); ++i)
    if (const GameObject* found = FindInHierarchy(*t.GetChild(i), name)) return found;
  return nullptr;
}

const GameObject* FindInScene(const Scene& scene, const std::string& name) {
  for (const GameObject* root : scene.RootObjects())
    if (const GameObject* found = FindInHierarchy(root->transform(), name)) return found;
  return nullptr;
}

// Active scene first: a level's objects shadow same-named ones kept across loads.
const GameObject* FindTraced(Engine& engine, const std::string& name) {
  if (const GameObject* go = FindInScene(engine.scenes().activeScene(), name)) return go;
  return FindInScene(engine.scenes().persistentScene(), name);
}

}  // namespace

std::string FrameTrace::ObjectEntry(const GameObject* go) const {
  if (!go) return "null";
  const Vec3 p = go->transform().position();
  const Vec2 v = velocity_ ? velocity_(*go) : Vec2{};
  // Doubled braces are fmt's escape for literal ones.
  return fmt::format(R"({{"x":{},"y":{},"vx":{},"vy":{},"active":{}}})", JsonNumber(p.x), JsonNumber(p.y),
                     JsonNumber(v.x), JsonNumber(v.y), go->activeInHierarchy());
}

std::string FrameTrace::Line(Engine& engine) const {
  std::string line = fmt::format(R"({{"frame":{},"scene":{})", engine.time().frameCount(),
                                 JsonString(engine.scenes().activeSceneName()));
  if (state_) line += R"(,"state":)" + JsonString(state_());
  line += R"(,"objects":{)";
  for (size_t i = 0; i < names_.size(); ++i) {
    if (i > 0) line += ',';
    line += JsonString(names_[i]) + ':' + ObjectEntry(FindTraced(engine, names_[i]));
  }
  // Closes the objects map first, then the line's outer object.
  return line + "}}";
}

}  // namespace engine
