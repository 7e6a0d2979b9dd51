/*
 * Feeds skeleton descriptions to the loader and checks the data, poses, triangles and messages
 * that come out. Inline JSON goes through ParseRig or SkeletonJson::Parse, while the failing and
 * generated files are loaded by name through an asset database from TestAssets. The pose tests
 * build a Skeleton over the parsed data, keep that data alive beside it, and read bones back by
 * index, in the order the file lists them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonFixture.h"
#include "platform/math/Mathf.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/ShapeTessellator.h"

namespace skeleton_test {
namespace {

using engine::data::Json;

TEST(SkeletonFile, BonesComposeDownTheTreeFromTheirSetupPose) {
  // The root sits at (5, 0) turned by 90 degrees, so its x axis points up and the arm lands at (5,
  // 1). The arm's x scale of 2 stretches the hand's offset of 1 to 2, which puts the hand at (5,
  // 3).
  auto data = ParseRig(Json::parse(R"({"bones": [
      {"name": "root", "position": [5, 0], "rotation": 90},
      {"name": "arm", "parent": "root", "position": [1, 0], "scale": [2, 1]},
      {"name": "hand", "parent": "arm", "position": [1, 0]}]})"));
  ASSERT_NE(data, nullptr);
  engine::Skeleton skeleton(*data);
  const engine::Affine2D& hand = skeleton.bones()[2].world;
  EXPECT_NEAR(hand.origin.x, 5.0f, 1e-5f);  // 1 along the root's turned x, then 2 (scaled) more
  EXPECT_NEAR(hand.origin.y, 3.0f, 1e-5f);
  // The hand has no scale of its own: the length 2 of its x axis comes from the arm, and the
  // root's turn puts it in y.
  EXPECT_NEAR(hand.x.y, 2.0f, 1e-5f);
}

TEST(SkeletonFile, ASkinFallsBackToTheDefaultSkinSlotBySlot) {
  auto data = ParseRig();
  engine::Skeleton skeleton(*data);
  ASSERT_TRUE(skeleton.SetSkin("red"));
  const auto& arm = skeleton.slots()[static_cast<size_t>(data->FindSlot("arm"))];
  const auto& leg = skeleton.slots()[static_cast<size_t>(data->FindSlot("leg"))];
  ASSERT_NE(arm.attachment, nullptr);
  EXPECT_EQ(arm.attachment->vertices.front().color, engine::Color(1, 0, 0, 1));  // red's own hand
  ASSERT_NE(leg.attachment, nullptr);
  EXPECT_EQ(leg.attachment->name, "foot");  // red has no foot: the default's

  // A refused skin must leave the one already set in place, so "red" is still expected after this
  // call.
  EXPECT_FALSE(skeleton.SetSkin("blue"));
  EXPECT_EQ(skeleton.skin()->name, "red");
  EXPECT_EQ(data->SkinNames(), (std::vector<std::string>{"default", "red"}));  // file order
}

TEST(SkeletonFile, CurvesShapeTheValueBetweenKeys) {
  struct Case {
    const char* curve;
    float time;
    float expected;
  };
  // The keys are 0 at 0 s and 100 at 1 s. InQuad at 0.5 is 0.5 x 0.5 = 0.25 of the way, so 25;
  // OutQuad mirrors it, 1 - 0.25, so 75. Stepped holds the first key's 0 right up to the next key,
  // even at 0.99.
  const Case cases[] = {
      {"Linear", 0.25f, 25.0f}, {"Stepped", 0.99f, 0.0f}, {"InQuad", 0.5f, 25.0f},
      {"OutQuad", 0.5f, 75.0f}, {"Linear", 1.5f, 100.0f},  // past the last key: its value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.curve) + " at " + std::to_string(c.time));
    Json json = RigJson();
    // With a duration of 2 and the last key at 1, time 1.5 is still inside the animation, so that
    // case tests holding the last value and not running past the end.
    json["animations"]["turn"] = Json::parse(R"({"duration": 2, "bones": {"arm": {"rotate": [
        {"time": 0, "value": 0}, {"time": 1, "value": 100}]}}})");
    // A curve belongs to the key that starts a span: set on key 0, it shapes the way to key 1.
    json["animations"]["turn"]["bones"]["arm"]["rotate"][0]["curve"] = c.curve;
    std::string error;
    auto data = engine::SkeletonJson::Parse(json, "rig.json", "rig", error);
    ASSERT_NE(data, nullptr) << error;
    engine::Skeleton skeleton(*data);
    data->FindAnimation("turn")->Apply(skeleton, c.time, 1.0f);
    EXPECT_NEAR(skeleton.bones()[1].rotation, c.expected, 1e-3f);
  }
}

TEST(SkeletonFile, TranslateAddsToAndScaleMultipliesTheSetupPose) {
  auto data = ParseRig(Json::parse(R"({
    "bones": [{"name": "root"}, {"name": "b", "parent": "root", "position": [1, 2], "scale": [2, 3]}],
    "slots": [{"name": "s", "bone": "b", "color": "#FFFFFF80"}],
    "animations": {"a": {"bones": {"b": {"translate": [{"time": 0, "value": [0.5, -1]}],
                                         "scale": [{"time": 0, "value": [2, 0.5]}]}},
                         "slots": {"s": {"color": [{"time": 0, "value": "#FF000000"}, {"time": 1, "value": "#FF0000FF"}]}}}}})"));
  ASSERT_NE(data, nullptr);
  engine::Skeleton skeleton(*data);
  // At 0.5 s the bone tracks are past their single key at 0 and hold it, while the colour is
  // halfway between its two keys.
  data->FindAnimation("a")->Apply(skeleton, 0.5f, 1.0f);
  const engine::BonePose& b = skeleton.bones()[1];
  // Setup (1, 2) plus (0.5, -1) gives (1.5, 1), and setup (2, 3) times (2, 0.5) gives (4, 1.5).
  EXPECT_EQ(b.position, engine::Vec2(1.5f, 1.0f));
  EXPECT_EQ(b.scale, engine::Vec2(4.0f, 1.5f));
  // Colour keys replace the setup colour: alpha runs from 0 to 1 and is 0.5 here. Multiplying by
  // the setup alpha, 0x80 or about 0.502, would give 0.25, and the setup alpha left alone would
  // miss the tolerance too.
  EXPECT_NEAR(skeleton.slots()[0].color.a, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(data->FindAnimation("a")->duration, 1.0f);  // the last key's time
}

// Shapes are tessellated at load; the triangles must cover each shape's area, no more, no less.
TEST(SkeletonFile, ShapesTessellateToTheirArea) {
  using engine::ShapeKind;
  auto part = [](ShapeKind kind) {
    engine::ShapePart p;
    p.kind = kind;
    return p;
  };
  engine::ShapePart rect = part(ShapeKind::Rect);
  rect.size = {0.2f, 0.4f};
  engine::ShapePart circle = part(ShapeKind::Circle);
  // The size is the full width, so the radius is 0.5 and the area pi x 0.25.
  circle.size = {1.0f, 1.0f};
  engine::ShapePart ell = part(ShapeKind::Polygon);  // an L, concave
  // A 2 x 1 base and a 1 x 1 block on it make 3; filling the notch as well would give 3.5.
  ell.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  engine::ShapePart ring = part(ShapeKind::Arc);
  ring.size = {1.0f, 1.0f};
  // The band lies inside the outline: outer radius 0.5, inner radius 0.4, hence 0.25 - 0.16 in the
  // table.
  ring.thickness = 0.1f;
  const float pi = engine::Mathf::PI;
  const std::pair<engine::ShapePart, float> cases[] = {
      {rect, 0.08f}, {circle, pi * 0.25f}, {ell, 3.0f}, {ring, pi * (0.25f - 0.16f)}};
  for (const auto& [shape, area] : cases) {
    SCOPED_TRACE(static_cast<int>(shape.kind));
    const auto v = engine::TessellateParts({shape});
    // The vertices are a plain triangle list, and the loop below reads i + 1 and i + 2, so a
    // remainder has to stop the test here.
    ASSERT_EQ(v.size() % 3, 0u);
    float sum = 0.0f;
    for (size_t i = 0; i < v.size(); i += 3) {
      const engine::Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
      // The absolute value accepts either winding. Overlapping triangles push the sum up and gaps
      // pull it down.
      sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    // The 2% leaves room for round shapes built from straight edges: a regular polygon inscribed
    // in the circle passes from 19 sides up.
    EXPECT_NEAR(sum, area, area * 0.02f);
  }
}

TEST(SkeletonFile, BadFilesFailNamingFileSkeletonPartAndField) {
  struct Case {
    const char* file;
    const char* error;
  };
  const Case cases[] = {
      {"UnknownParent", R"(skeleton "UnknownParent": field "bones[1].parent": no earlier bone "hand" (parents come before children))"},
      {"Misspelt", R"(skeleton "Misspelt": field "bones[0].rotaton": unknown field)"},
      {"SlotBone", R"(skeleton "SlotBone": field "slots[0].bone": no bone "arm")"},
      {"BadShape", R"(skeleton "BadShape": skin "red": field "body.ball.shape": unknown shape "Blob" (one of Circle, Ellipse, Rect, Polygon, Arc, Eye, Mouth))"},
      {"MissingRadius", R"(skeleton "MissingRadius": skin "default": field "body.ball.radius": missing)"},
      {"SelfCrossing", R"(skeleton "SelfCrossing": skin "default": field "body.bow.points": the outline crosses itself)"},
      {"SetupAttachment", R"(skeleton "SetupAttachment": field "slots[0].attachment": no skin has an attachment "bal" for this slot)"},
      {"KeyOrder", R"(skeleton "KeyOrder": animation "idle": field "bones.body.rotate[1].time": keys must be in time order)"},
      {"BadValue", R"(skeleton "BadValue": animation "idle": field "bones.body.translate[0].value": )"},
      {"AttachmentKey", R"(skeleton "AttachmentKey": animation "blink": field "slots.eye.attachment[0].value": no skin has an attachment "shut" for this slot)"},
      {"ShortDuration", R"(skeleton "ShortDuration": animation "idle": field "duration": shorter than the last key (1.25 s))"},
      {"NotJson", ""},
  };
  auto db = TestAssets();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_EQ(db->Load<engine::SkeletonData>(std::string("skeletons/bad/") + c.file, error), nullptr);
    // This is compared as a prefix, so the table may stop early where the tail is a parser's own
    // wording: BadValue ends after the field, and NotJson checks just the path.
    const std::string expected = std::string("data/skeletons/bad/") + c.file + ".json: " + c.error;
    EXPECT_EQ(error.substr(0, expected.size()), expected);
  }
  // The curve message lists what it accepts.
  std::string error;
  db->Load<engine::SkeletonData>("skeletons/bad/UnknownCurve", error);
  EXPECT_NE(error.find(R"(field "bones.body.rotate[0].curve": unknown curve "Bouncy" (Stepped or an ease: Linear, InSine)"),
            std::string::npos) << error;
}

// A stub {"generator": NAME} is built by the generator registered under NAME:
// its output is read as any skeleton file, its failure is the load's, and an
// unknown name lists the known ones.
TEST(SkeletonFile, AGeneratorStubIsBuiltByTheGeneratorOfItsName) {
  // The registry is reached through the class and not through a database, so the generator stays
  // registered after this test ends.
  engine::SkeletonLoader::RegisterGenerator(
      "rig", [](engine::data::AssetDatabase& db, const Json& stub, const std::string& file, Json& out, std::string& error) {
        if (stub.contains("fail")) {
          error = file + ": the rig fails";
          return false;
        }
        // Hands over the ordinary rig's JSON, which is why the generated skeleton must have the
        // same skins as ParseRig's.
        return db.ReadJson("skeletons/rig", out, error);
      });
  auto db = TestAssets();
  std::string error;
  const engine::SkeletonData* generated = db->Load<engine::SkeletonData>("skeletons/Generated", error);
  ASSERT_NE(generated, nullptr) << error;
  EXPECT_EQ(generated->SkinNames(), ParseRig()->SkinNames());

  const struct {
    const char* file;
    const char* error;
  } failures[] = {
      {"bad/Generator", R"(data/skeletons/bad/Generator.json: unknown skeleton generator "tree" (known: "rig"))"},
      {"bad/GeneratorFails", "data/skeletons/bad/GeneratorFails.json: the rig fails"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.file);
    error.clear();
    EXPECT_EQ(db->Load<engine::SkeletonData>(std::string("skeletons/") + f.file, error), nullptr);
    // The whole message is compared, including the list of known names, so another generator
    // registered earlier in the same process would break the first case.
    EXPECT_EQ(error, f.error);
  }
}

}  // namespace
}  // namespace skeleton_test
