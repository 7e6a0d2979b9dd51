#include "tutorial/TutorialRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "tutorial/TutorialGamePlay.h"
#include "tutorial/TutorialMenu.h"

void RegisterTutorialComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<TutorialMenu>();
  components.Register<TutorialGamePlay>();
}
