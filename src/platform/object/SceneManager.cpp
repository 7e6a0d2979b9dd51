/*
 * Swaps one active scene for another while a second, persistent scene stays untouched by loads.
 * LoadScene only notes a name, a later request replacing an earlier one, and ApplyPendingLoad
 * hands it to LoadSceneNow. That clears the old scene, fills a new one inside a construction
 * bracket, then closes the bracket to wake the objects and runs their Starts.
 */
#include "platform/object/SceneManager.h"

namespace engine {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      persistent_(std::make_unique<Scene>(engine, kPersistentSceneName)),
      active_(std::make_unique<Scene>(engine, "")) {}

SceneManager::~SceneManager() {
  active_.reset();
  persistent_.reset();
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void SceneManager::SetFallbackBuilder(std::function<bool(const std::string&, Scene&, std::string&)> builder,
                                      std::function<bool(const std::string&)> has) {
  fallback_ = std::move(builder);
  fallbackHas_ = std::move(has);
}

bool SceneManager::HasScene(const std::string& name) const {
  return builders_.count(name) > 0 || (fallback_ && fallbackHas_ && fallbackHas_(name));
}

void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

bool SceneManager::ApplyPendingLoad() {
  if (!pending_) return true;
  std::string name = std::move(*pending_);
  // Emptied before the load, so a LoadScene called from an Awake or Start of the new scene stays
  // pending for the next time.
  pending_.reset();
  return LoadSceneNow(name);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  // The old scene goes first, so one-per-scene components of the new one register themselves.
  active_->Clear();
  active_ = std::make_unique<Scene>(engine_, name);
  lastError_.clear();

  auto it = builders_.find(name);
  bool ok = false;
  active_->BeginConstruction();
  if (it != builders_.end())
    ok = it->second(*active_, lastError_);
  else if (fallback_)
    ok = fallback_(name, *active_, lastError_);
  else
    lastError_ = "no scene named \"" + name + "\"";
  if (!ok) {
    if (lastError_.empty()) lastError_ = "scene \"" + name + "\" failed to load";
    // Cleared while the bracket is still open, so half-built objects are freed without waking; the
    // empty scene stays active under the requested name.
    active_->Clear();
  }
  active_->EndConstruction();
  if (ok) active_->RunPendingStarts();
  return ok;
}

void SceneManager::DontDestroyOnLoad(GameObject& go) {
  GameObject& root = go.transform().root().gameObject();
  root.scene().MoveRootTo(root, *persistent_);
}

}  // namespace engine
