/*
 * Destroys a transform's filtered children; walking backwards keeps the indexes still to visit
 * valid even if a child leaves the list at once.
 */
#include "core/Extended.h"

#include "platform/object/Scene.h"

namespace Extended {

void RemoveAllChild(engine::Transform* root, const std::function<bool(engine::GameObject&)>& condition) {
  if (!root) return;
  for (int i = root->childCount() - 1; i >= 0; --i) {
    engine::GameObject& child = root->GetChild(i)->gameObject();
    if (!condition || condition(child)) engine::Destroy(child);
  }
}

}  // namespace Extended
