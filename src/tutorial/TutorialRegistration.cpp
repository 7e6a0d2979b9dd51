/*
 * Makes the four lesson components known to the component registry and lets a scene call
 * ActiveTutorial by name. Component registration repeats with each call, while the function's
 * static variable makes only the first call add the method.
 */
#include "tutorial/TutorialRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"
#include "tutorial/TutorialGamePlay.h"
#include "tutorial/TutorialLevel4.h"
#include "tutorial/TutorialLevel7.h"
#include "tutorial/TutorialMenu.h"

void RegisterTutorialComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<TutorialMenu>();
  components.Register<TutorialGamePlay>();
  components.Register<TutorialLevel4>();
  components.Register<TutorialLevel7>();
  // The level-7 scene binds the moment its lesson appears.
  static const bool methodsAdded =
      (engine::data::MethodRegistry::Global().Add<TutorialLevel7>("ActiveTutorial", &TutorialLevel7::ActiveTutorial),
       true);
  (void)methodsAdded;
}
