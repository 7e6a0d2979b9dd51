#pragma once
#include <functional>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace Extended {

// Destroys the children of root for which condition holds (all when it is empty),
// visiting them from the last index to the first. A null root does nothing.
void RemoveAllChild(engine::Transform* root, const std::function<bool(engine::GameObject&)>& condition = {});

}  // namespace Extended
