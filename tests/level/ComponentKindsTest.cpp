#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameRegistration.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactListener.h"

namespace {

// Contact delivery and effectors ask a component what it is instead of casting;
// every shipped kind must answer as the cast would, or it silently stops hearing.
TEST(ComponentKinds, EveryRegisteredKindAnswersAsACastWould) {
  RegisterForHeadlessTools();
  const auto& registry = engine::data::ComponentRegistry::Global();
  int listeners = 0;
  for (const std::string& name : registry.Names()) {
    SCOPED_TRACE(name);
    std::unique_ptr<engine::Component> component = registry.Create(name);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->AsContactListener(), dynamic_cast<engine::ContactListener*>(component.get()));
    EXPECT_EQ(component->AsCollider2D(), dynamic_cast<const engine::Collider2D*>(component.get()));
    listeners += component->AsContactListener() != nullptr;
  }
  EXPECT_GT(listeners, 5) << "the game's triggers and surfaces are among them";
}

}  // namespace
