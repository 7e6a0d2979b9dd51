#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/object/Scene.h"

namespace engine {

class Engine;

// Fills a freshly created scene; returns false with a message on bad data.
using SceneBuilder = std::function<bool(Scene&, std::string& error)>;

// Loads scenes by name. The active scene is replaced on load; objects handed to
// DontDestroyOnLoad live in a scene of their own that is never unloaded.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Scenes built in code take precedence over the fallback (data files).
  void RegisterScene(const std::string& name, SceneBuilder builder);
  // `has` tells which names the fallback can build; without it HasScene
  // knows only the scenes built in code.
  void SetFallbackBuilder(std::function<bool(const std::string& name, Scene&, std::string& error)> builder,
                          std::function<bool(const std::string& name)> has = {});
  // A load of this name would find a builder (in code, or a data file).
  bool HasScene(const std::string& name) const;

  // Requests a load at the end of the current frame.
  void LoadScene(const std::string& name);
  // Loads at once (start-up, tests). Returns false and sets lastError() on failure.
  bool LoadSceneNow(const std::string& name);
  bool ApplyPendingLoad();
  bool loadPending() const { return pending_.has_value(); }

  Scene& activeScene() const { return *active_; }
  Scene& persistentScene() const { return *persistent_; }
  const std::string& activeSceneName() const { return active_->name(); }
  const std::string& lastError() const { return lastError_; }

  void DontDestroyOnLoad(GameObject& go);

  template <class F>
  void ForEachScene(F&& f) {
    f(*persistent_);
    f(*active_);
  }

 private:
  Engine& engine_;
  std::map<std::string, SceneBuilder> builders_;
  std::function<bool(const std::string&, Scene&, std::string&)> fallback_;
  std::function<bool(const std::string&)> fallbackHas_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::optional<std::string> pending_;
  std::string lastError_;
};

}  // namespace engine
