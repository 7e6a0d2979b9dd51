/*
 * Checks that the camera components can be created from a scene file and called by method name.
 * The fixture registers the component types first, since loading the scene and wiring events both
 * look things up by name. The test then compares loaded fields with the data file, steps the scene
 * to start it, and drives the components through Wire as a level's events would.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "camera/CameraRegistration.h"
#include "camera/CinematicView.h"
#include "camera/FadeImg.h"
#include "camera/MoveCamera.h"
#include "platform/app/Engine.h"
#include "platform/camera_rig/CameraRigComponents.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/Event.h"
#include "platform/data/MethodRegistry.h"
#include "platform/data/SceneFiles.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"
#include "support/TestPaths.h"

namespace {

struct CameraRegistration : ::testing::Test {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes().activeScene();
  std::string error;

  CameraRegistration() {
    RegisterCameraComponents();
    engine::RegisterCameraRigComponents();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
  }
  template <class T>
  T& Get(const char* name) {
    // The name must belong to an object in the loaded scene, as the result of Find is used
    // directly.
    T* t = scene.Find(name)->GetComponent<T>();
    EXPECT_NE(t, nullptr) << name;
    return *t;
  }
  // Calls a method by name as an editor-wired event does.
  void Wire(engine::Object& target, const char* method, engine::data::Argument arg = {}) {
    engine::Event<> event;
    // A failed lookup ends only this helper, not the calling test, and prints the reason left in
    // error.
    ASSERT_TRUE(event.AddPersistentCall(target, method, std::move(arg), engine::data::MethodRegistry::Global(), error))
        << error;
    event.Invoke();
  }
};

TEST_F(CameraRegistration, ALevelFilePlacesTheCamerasWithTheirFields) {
  engine::data::AssetDatabase assets(((TestsDir() / "camera") / "data").string());
  // The expected numbers below are those stored in the "Camera" scene under the test data folder,
  // so the two have to change together.
  ASSERT_TRUE(engine::data::LoadSceneFile(scene, assets, "Camera", error)) << error;
  auto& look = Get<MoveCamera>("look");
  // Instance is already set by loading, before the scene has taken its first step.
  EXPECT_EQ(MoveCamera::Instance(), &look);
  EXPECT_FLOAT_EQ(look.zoomOnMove, 9.0f);
  EXPECT_FLOAT_EQ(look.cameraSpeed, 4.0f);
  EXPECT_TRUE(look.boundaries.useLeftBoundary);
  EXPECT_FLOAT_EQ(look.boundaries.topBoundary, 30.0f);
  EXPECT_NE(look.canvas, nullptr);
  auto& view = Get<CinematicView>("cinematic");
  EXPECT_EQ(CinematicView::Instance(), &view);
  EXPECT_FLOAT_EQ(view.moveTime, 1.5f);
  EXPECT_FLOAT_EQ(view.waitTime, 0.25f);
  EXPECT_FLOAT_EQ(view.moveBackTime, 0.75f);
  EXPECT_FLOAT_EQ(view.changeTargetTime, 0.25f);
  EXPECT_FLOAT_EQ(view.boundaries.rightBoundary, 80.0f);
  EXPECT_NE(view.canvas, nullptr);
  EXPECT_NE(Get<FadeImg>("fade").image, nullptr);

  engine.Step();
  // The base view size is read after the step because it is taken when the scene starts.
  EXPECT_FLOAT_EQ(look.baseCameraView(), 6.0f);
  Wire(look, "OnPointerDown");
  EXPECT_TRUE(look.isDragging());
  Wire(look, "OnPointerUp");
  EXPECT_FALSE(look.isDragging());
  engine.StepFrames(46);  // the glide back to the ball
  // The event passes the target as an object name, so this also covers finding "lever" in the
  // scene.
  Wire(view, "ChangeTarget", std::string("lever"));
  Wire(Get<FadeImg>("fade"), "FadeOut", 0.25f);
  // The camera glide and the fade both last 0.25 s, or 15 frames, and run side by side here with
  // one frame to spare.
  engine.StepFrames(16);
  EXPECT_EQ(scene.Find("camera")->transform().position(), (engine::Vec3{-8.0f, 2.0f, -10.0f}));
  EXPECT_FLOAT_EQ(Get<engine::ui::Image>("fade").color.a, 0.0f);
}

}  // namespace
