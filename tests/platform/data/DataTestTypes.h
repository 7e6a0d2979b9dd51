#pragma once
// Small component and data asset classes for the data-file tests, and a
// fixture that registers them in local registries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/DataAsset.h"
#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/data/Prefab.h"
#include "platform/data/SceneFiles.h"

namespace data_test {

using engine::Color;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using engine::data::FieldVisitor;

enum class Mood { Calm = 0, Angry = 2 };

}  // namespace data_test

template <>
struct engine::data::EnumNames<data_test::Mood> {
  static std::span<const std::pair<int64_t, std::string_view>> values() {
    static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "Calm"}, {2, "Angry"}};
    return kNames;
  }
};

namespace data_test {

// Everything the probes and methods did, in order, across objects.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

struct Stats {
  int hp = 1;
  float speed = 0.0f;
  std::vector<std::string> tags;
  void Fields(FieldVisitor& f) {
    f("hp", hp);
    f("speed", speed);
    f("tags", tags);
  }
  bool operator==(const Stats&) const = default;
};

// The base that probes point at: Ref<T> needs a complete T, so a class cannot hold a Ref to itself.
class Labelled : public engine::Component {
 public:
  std::string label;
};

// Logs its lifecycle with what its fields held at the time, and offers methods for events.
class Probe : public Labelled {
  TR_COMPONENT(Probe)

 public:
  int value = 0;
  Ref<Labelled> peer;

  void Fields(FieldVisitor& f) override {
    f("label", label);
    f("value", value);
    f("peer", peer);
  }

  void Open() { Log().push_back(label + ".Open"); }
  void SetOn(bool on) { Log().push_back(label + ".SetOn " + (on ? "true" : "false")); }
  void SetCount(int n) { Log().push_back(label + ".SetCount " + std::to_string(n)); }
  void SetSpeed(float v) { Log().push_back(label + ".SetSpeed " + std::to_string(v)); }
  void SetText(const std::string& s) { Log().push_back(label + ".SetText " + s); }

 protected:
  void Awake() override { Log().push_back("Awake " + label + " peer=" + (peer ? peer->label : "-")); }
  void Start() override { Log().push_back("Start " + label); }
};

struct Entry {
  std::string skinName;
  Mood mood = Mood::Calm;
  int64_t price = 0;
  void Fields(FieldVisitor& f) {
    f("skinName", skinName);
    f("mood", mood);
    f("price", price);
  }
};

class Catalogue final : public engine::data::DataAsset {
  TR_DATA_ASSET(Catalogue)

 public:
  std::vector<Entry> entries;
  int64_t basePrice = 0;
  Ref<engine::data::Prefab> itemPrefab;
  void Fields(FieldVisitor& f) override {
    f("entries", entries);
    f("basePrice", basePrice);
    f("itemPrefab", itemPrefab);
  }
  bool Validate(std::string& error) const override {
    if (basePrice >= 0) return true;
    error = "field \"basePrice\": a price is at least 0";
    return false;
  }
};

// A field of every kind the visitor knows.
class Everything : public engine::Component {
  TR_COMPONENT(Everything)

 public:
  bool flag = false;
  int count = 0;
  int64_t big = 0;
  float speed = 0.0f;
  std::string label;
  Vec2 size;
  Vec3 offset;
  Color tint;
  Mood mood = Mood::Calm;
  Stats stats;
  std::vector<Stats> waves;
  std::vector<int> numbers;
  Ref<engine::GameObject> other;
  Ref<engine::Transform> anchor;
  Ref<Probe> probe;
  std::vector<Ref<Probe>> probes;
  Ref<engine::data::Prefab> prefab;
  Ref<Catalogue> catalogue;
  engine::Event<> onHit;
  engine::Event<float> onValue;

  void Fields(FieldVisitor& f) override {
    f("flag", flag);
    f("count", count);
    f("big", big);
    f("speed", speed);
    f("label", label);
    f("size", size);
    f("offset", offset);
    f("tint", tint);
    f("mood", mood);
    f("stats", stats);
    f("waves", waves);
    f("numbers", numbers);
    f("other", other);
    f("anchor", anchor);
    f("probe", probe);
    f("probes", probes);
    f("prefab", prefab);
    f("catalogue", catalogue);
    f("onHit", onHit);
    f("onValue", onValue);
  }
};

// An engine whose scene manager reads the fixture files, with the test types registered locally.
struct DataFixture : ::testing::Test {
  engine::data::ComponentRegistry components;
  engine::data::MethodRegistry methods;
  engine::data::DataAssetRegistry dataAssets;
  engine::data::AssetDatabase assets{TWINROLL_TEST_DATA_DIR "/data_format", Registries()};
  engine::Engine engine;  // after the database: scenes go first, while the assets they point at still exist

  DataFixture() {
    components.Register<Probe>();
    components.Register<Everything>();
    dataAssets.Register<Catalogue>();
    methods.Add<Probe>("Open", &Probe::Open);
    methods.Add<Probe>("SetOn", &Probe::SetOn);
    methods.Add<Probe>("SetCount", &Probe::SetCount);
    methods.Add<Probe>("SetSpeed", &Probe::SetSpeed);
    methods.Add<Probe>("SetText", &Probe::SetText);
    engine::data::InstallSceneFiles(engine.scenes(), assets);
    Log().clear();
  }

  engine::data::Registries Registries() { return {&components, &methods, &dataAssets}; }
  engine::Scene& scene() { return engine.scenes().activeScene(); }

  // Loads a fixture scene; fails the test with the loader's message if it does not load.
  void Load(const std::string& name) {
    ASSERT_TRUE(engine.scenes().LoadSceneNow(name)) << engine.scenes().lastError();
  }
  // The first object of that name in the active scene, inactive ones included.
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = nullptr;
    auto search = [&](auto& self, engine::GameObject& go) -> void {
      if (found) return;
      if (go.name == name) found = &go;
      for (int i = 0; i < go.transform().childCount(); ++i) self(self, go.transform().GetChild(i)->gameObject());
    };
    for (engine::GameObject* root : scene().RootObjects()) search(search, *root);
    EXPECT_NE(found, nullptr) << "no object " << name;
    return *found;
  }
  Probe& ProbeOn(const std::string& name) { return *Object(name).GetComponent<Probe>(); }
};

}  // namespace data_test

