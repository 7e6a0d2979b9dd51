#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/AssetDatabase.h"
#include "platform/data/Json.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "support/TestPaths.h"

namespace skeleton_test {

constexpr float kFrame = 1.0f / 60.0f;

// This folder's data: small skeletons, scenes and descriptions made to show one fault each.
inline std::string TestDataRoot() { return ((TestsDir() / "platform/skeleton") / "data").string(); }

// An asset database with skeletons loadable.
inline std::unique_ptr<engine::data::AssetDatabase> TestAssets(const std::string& root = TestDataRoot()) {
  engine::RegisterSkeletonComponents();
  auto db = std::make_unique<engine::data::AssetDatabase>(root);
  engine::SkeletonLoader::RegisterLoader(*db);
  return db;
}

// data/skeletons/rig.json, read as JSON to vary it.
inline engine::data::Json RigJson() {
  engine::data::Json json;
  std::string error;
  EXPECT_TRUE(TestAssets()->ReadJson("skeletons/rig", json, error)) << error;
  return json;
}

inline std::unique_ptr<engine::SkeletonData> ParseRig(const engine::data::Json& json = RigJson()) {
  std::string error;
  auto data = engine::SkeletonJson::Parse(json, "rig.json", "rig", error);
  EXPECT_NE(data, nullptr) << error;
  return data;
}

// A skeleton and a state over the rig, stepped like the frame loop does.
class RigFixture : public ::testing::Test {
 protected:
  void Frames(int n, float step = kFrame) {
    for (int i = 0; i < n; ++i) {
      state->Update(step);
      Pose();
    }
  }
  void Pose() {
    skeleton.SetToSetupPose();
    state->Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
  float Rotation(const char* bone) const { return skeleton.bones()[static_cast<size_t>(data->FindBone(bone))].rotation; }
  // Records "track:animation" for every report the state's listeners hear.
  void Listen() {
    state->AddCompleteListener([this](const engine::TrackEntry& e) {
      reports.push_back(std::to_string(e.trackIndex()) + ":" + std::string(e.animationName()));
    });
  }

  std::unique_ptr<engine::SkeletonData> data = ParseRig();
  engine::Skeleton skeleton{*data};
  std::unique_ptr<engine::AnimationState> state = std::make_unique<engine::AnimationState>(*data);
  std::vector<std::string> reports;
};

}  // namespace skeleton_test
