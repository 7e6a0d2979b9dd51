/*
 * Registers the render components and checks that the global registry creates each by the name
 * scene files use, and that a second registration does no harm.
 */
#include "platform/render/RenderComponents.h"

#include <gtest/gtest.h>

#include "platform/data/ComponentRegistry.h"

namespace engine {
namespace {

TEST(RenderComponentsTest, SceneFilesCanCreateEachRenderComponent) {
  RegisterRenderComponents();
  RegisterRenderComponents();  // start-up may run twice in tests
  for (const char* name :
       {"Camera", "SpriteRenderer", "TextLabel", "LineRenderer", "SpriteShapeRenderer", "ParticleSystem"}) {
    auto component = data::ComponentRegistry::Global().Create(name);
    // Stops here on null, because the next line dereferences the component.
    ASSERT_NE(component, nullptr) << name;
    EXPECT_STREQ(component->TypeName(), name);
  }
}

}  // namespace
}  // namespace engine
