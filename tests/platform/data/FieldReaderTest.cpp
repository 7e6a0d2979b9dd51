/*
 * Runs component fields through the JSON reader and writer and checks values, error texts and the
 * round trip. A read parses the text, then visits the component's Fields with a context that
 * supplies the place name for errors, a function turning reference text into an object, and the
 * method registry for event calls. Problems come back in the context's error, where empty means
 * success. Writing visits the same Fields with a context whose function does the reverse and names
 * an object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DataTestTypes.h"
#include "platform/data/JsonReader.h"
#include "platform/data/JsonWriter.h"

namespace data_test {
namespace {

using engine::data::Json;
using engine::data::JsonReader;
using engine::data::JsonWriter;
using engine::data::ReadContext;

// Read errors start with this text and ": ", so the tables below list only what follows it.
constexpr const char* kWhere = R"(f.json: object "o" component "Everything")";

// Reads fields of a free-standing Everything; "#target" names an object with a Probe.
struct DataFieldReader : DataFixture {
  // Declared before targetProbe, which is added to this object during construction; the order of
  // the two must stay.
  engine::GameObject& target = scene().CreateGameObject("target");
  Probe& targetProbe = target.AddComponent<Probe>();
  Everything e;

  // The returned context holds a lambda that captures this fixture and a pointer to its method
  // registry, so it must not outlive the fixture.
  ReadContext Context() {
    return {kWhere,
            [this](std::string_view text, std::string& error) -> engine::Object* {
              // The bare id gives the game object, the longer form the probe itself. Text starting
              // with "@" goes to the asset database, and anything else sets the error and returns
              // null.
              if (text == "#target") return &target;
              if (text == "#target/Probe") return &targetProbe;
              if (text.starts_with('@')) return assets.ResolveRef(text, error);
              error = "no object " + std::string(text);
              return nullptr;
            },
            &methods,
            {}};
  }
  // The error, empty on success.
  std::string Read(Everything& into, const std::string& text) {
    // A new context for each read, so an error from one read cannot leak into the next.
    ReadContext context = Context();
    // Json::parse throws on malformed text, so the tables must hold valid JSON; what is tested is
    // how well formed values fit the fields.
    JsonReader::Read(Json::parse(text), context, [&into](FieldVisitor& v) { into.Fields(v); });
    return context.error;
  }
};

TEST_F(DataFieldReader, AcceptsEachNotationOfAValue) {
  struct Case {
    const char* json;
    std::function<bool(const Everything&)> holds;
  };
  // Colour bytes are divided by 255: in "#FF8000" the 80 is 128, giving 128/255 for green, and the
  // missing alpha becomes 1. A two-number offset gets z = 0. The one reference "#target" yields
  // the probe, the transform or the object itself, depending on the type the field asks for.
  const Case cases[] = {
      {R"({"tint": "#FF8000"})", [](auto& x) { return x.tint == Color(1, 128 / 255.0f, 0, 1); }},
      {R"({"tint": "#ff800080"})", [](auto& x) { return x.tint == Color(1, 128 / 255.0f, 0, 128 / 255.0f); }},
      {R"({"tint": [0.5, 0.25, 0]})", [](auto& x) { return x.tint == Color(0.5f, 0.25f, 0, 1); }},
      {R"({"tint": [0.5, 0.25, 0, 0.5]})", [](auto& x) { return x.tint == Color(0.5f, 0.25f, 0, 0.5f); }},
      {R"({"offset": [1, 2]})", [](auto& x) { return x.offset == Vec3(1, 2, 0); }},
      {R"({"mood": "Angry"})", [](auto& x) { return x.mood == Mood::Angry; }},
      {R"({"mood": 2})", [](auto& x) { return x.mood == Mood::Angry; }},
      {R"({"speed": 3})", [](auto& x) { return x.speed == 3.0f; }},
      {R"({"big": -9000000000})", [](auto& x) { return x.big == -9000000000; }},
      {R"({"probe": "#target"})", [this](auto& x) { return x.probe.get() == &targetProbe; }},
      {R"({"anchor": "#target"})", [this](auto& x) { return x.anchor.get() == &target.transform(); }},
      {R"({"other": "#target"})", [this](auto& x) { return x.other.get() == &target; }},
      {R"({"onValue": [{"target": "#target", "method": "SetCount", "arg": 3}]})",
       [this](auto& x) { return x.onValue.persistentCalls().at(0).target.get() == &targetProbe; }},
  };
  for (const Case& c : cases) {
    // A fresh component per row, so a value left by an earlier row cannot make a later one pass.
    Everything fresh;
    EXPECT_EQ(Read(fresh, c.json), "") << c.json;
    EXPECT_TRUE(c.holds(fresh)) << c.json;
  }
}

TEST_F(DataFieldReader, RefusesWrongValuesNamingTheField) {
  struct Case {
    const char* json;
    const char* problem;  // after kWhere + ": "
  };
  // Problems inside nested values carry the full path, as in "waves[1].hp" for the second element.
  // 3000000000 is whole but above the int limit of 2147483647, and 18446744073709551615 is above
  // what an int64_t holds. An unknown key is an error rather than being ignored, also inside
  // structs and event calls.
  const Case cases[] = {
      {R"({"colour": 1})", R"(unknown field "colour")"},
      {R"({"count": "three"})", R"(field "count": expected a whole number, got "three")"},
      {R"({"count": 1.5})", R"(field "count": expected a whole number, got 1.5)"},
      {R"({"count": 3000000000})", R"(field "count": number 3000000000 is out of range)"},
      {R"({"big": 18446744073709551615})", R"(field "big": number 18446744073709551615 is too large)"},
      {R"({"flag": 1})", R"(field "flag": expected true or false, got 1)"},
      {R"({"label": null})", R"(field "label": expected a string, got null)"},
      {R"({"size": [1, 2, 3]})", R"(field "size": expected [x, y], got [1,2,3])"},
      {R"({"tint": "#12345"})", R"(field "tint": expected a colour "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)], got "#12345")"},
      {R"({"tint": "#GG0000"})", R"(field "tint": expected a colour "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)], got "#GG0000")"},
      {R"({"mood": "Sad"})", R"(field "mood": unknown value "Sad" (one of Calm, Angry))"},
      {R"({"stats": {"hp": 1, "colour": 2}})", R"(unknown field "stats.colour")"},
      {R"({"stats": 3})", R"(field "stats": expected an object, got 3)"},
      {R"({"waves": [{"hp": 1}, {"hp": "x"}]})", R"(field "waves[1].hp": expected a whole number, got "x")"},
      {R"({"waves": [{"hp": 1}, 7]})", R"(field "waves[1]": expected an object, got 7)"},
      {R"({"numbers": {"a": 1}})", R"(field "numbers": expected a list, got {"a":1})"},
      {R"({"probes": ["#target", 5]})", R"(field "probes[1]": expected a reference "#id" or "@path", got 5)"},
      {R"({"probe": "#nobody"})", R"(field "probe": no object #nobody)"},
      {R"({"other": "#target/Probe"})", R"(field "other": reference "#target/Probe" is a Probe, not a GameObject)"},
      {R"({"onHit": {"target": "#target"}})", R"(field "onHit": expected a list of calls, got {"target":"#target"})"},
      {R"({"onHit": [{"target": "#target", "method": "Open", "argh": 1}]})", R"(unknown field "onHit[0].argh")"},
      {R"({"onHit": [{"method": "Open"}]})", R"(field "onHit[0]": a call needs a "target")"},
      {R"({"onHit": [{"target": "#target"}]})", R"(field "onHit[0]": a call needs a "method")"},
      {R"({"onHit": [{"target": "#target", "method": "Open", "arg": [1]}]})",
       R"(field "onHit[0].arg": expected a bool, a number or a string, got [1])"},
  };
  for (const Case& c : cases) {
    Everything fresh;
    EXPECT_EQ(Read(fresh, c.json), std::string(kWhere) + ": " + c.problem) << c.json;
  }
}

// Past float's range a conversion is undefined, and near it a position or size
// overflows once scaled; either would reach the physics world as infinity.
TEST_F(DataFieldReader, RefusesNumbersBeyondWhatAFloatFieldCanUse) {
  struct Case {
    const char* json;
    const char* problem;  // after kWhere + ": ", empty when accepted
  };
  // The shared tail of each refusal; the rows end in a space so that it can be appended directly.
  constexpr const char* kRange = "is out of range (from -1000000 to 1000000)";
  // The limits themselves are accepted and 1000000.5 is not, though a float can hold it exactly,
  // as it can hold a value near 1e30: the bound is a rule of the reader, tighter than the type.
  // 3.5e38 lies just past the largest float, about 3.4e38. In vectors and colours the index of the
  // bad number follows the field name.
  const Case cases[] = {
      {R"({"speed": 1000000})", ""},
      {R"({"speed": -1000000, "size": [-1000000, 1000000]})", ""},
      {R"({"speed": 1e308})", "field \"speed\": number 1e+308 "},
      {R"({"speed": 3.5e38})", "field \"speed\": number 3.5e+38 "},
      {R"({"speed": -3.5e38})", "field \"speed\": number -3.5e+38 "},
      {R"({"speed": 1e30})", "field \"speed\": number 1e+30 "},
      {R"({"speed": 1000000.5})", "field \"speed\": number 1000000.5 "},
      {R"({"size": [2, 1e308]})", "field \"size\": [1]: number 1e+308 "},
      {R"({"offset": [1, 2, -1e7]})", "field \"offset\": [2]: number -10000000.0 "},
      {R"({"tint": [1, 3.5e38, 1]})", "field \"tint\": [1]: number 3.5e+38 "},
      {R"({"waves": [{"speed": 1}, {"speed": 1e39}]})", "field \"waves[1].speed\": number 1e+39 "},
      {R"({"onHit": [{"target": "#target", "method": "SetSpeed", "arg": 1e300}]})",
       "field \"onHit[0].arg\": number 1e+300 "},
  };
  for (const Case& c : cases) {
    Everything fresh;
    // An empty problem marks an accepted row, and only the others get the prefix and the range
    // text.
    const std::string expected = *c.problem ? std::string(kWhere) + ": " + c.problem + kRange : "";
    EXPECT_EQ(Read(fresh, c.json), expected) << c.json;
  }
}

TEST_F(DataFieldReader, AbsentKeysKeepValuesListsAreReplacedWholeAndNullClearsAReference) {
  // Starting values differ from the defaults, so that keeping, replacing and clearing can be told
  // apart afterwards.
  e.count = 4;
  e.waves = {Stats{9, 0.0f, {"a"}}, Stats{8, 0.0f, {}}};
  e.probe = &targetProbe;
  // The text names only waves and probe. Count therefore stays 4, the two old waves become one,
  // and that one has hp 1 and no tags instead of the old 9 and "a".
  ASSERT_EQ(Read(e, R"({"waves": [{"speed": 2}], "probe": null})"), "");
  EXPECT_EQ(e.count, 4);
  ASSERT_EQ(e.waves.size(), 1u);
  EXPECT_EQ(e.waves[0], (Stats{1, 2.0f, {}}));  // from the element's defaults, not the old first element
  EXPECT_EQ(e.probe, nullptr);
}

TEST_F(DataFieldReader, ReferencesAndEventsAreRefusedWhereTheReadAllowsNone) {
  // With an empty function for resolving references, the reader refuses the field instead of
  // calling it.
  ReadContext bare{kWhere, {}, nullptr, {}};
  JsonReader::Read(Json::parse(R"({"probe": "#target"})"), bare, [this](FieldVisitor& v) { e.Fields(v); });
  EXPECT_EQ(bare.error, std::string(kWhere) + R"(: field "probe": references are not allowed here)");
}

using DataFieldWriter = DataFieldReader;

TEST_F(DataFieldWriter, WritesTheNotationTheReaderTakesBack) {
  // Receives errors from loading the prefab and binding the call; the writer reports through its
  // own context.
  std::string error;
  e.flag = true;
  e.count = -3;
  e.big = 9000000000;
  e.speed = 0.5f;
  e.label = "hi";
  e.size = {1, 2};
  // The zero z is left out when written, giving [1.0,2.0], and the reader puts it back.
  e.offset = {1, 2, 0};
  // The true makes the last byte alpha, here 40, so the colour is written with eight digits.
  e.tint = Color::Hex(0xFF800040, true);
  e.mood = Mood::Angry;
  e.stats = {5, 1.5f, {"Red"}};
  e.waves = {Stats{2, 0.0f, {}}};
  e.numbers = {3, 1};
  e.prefab = assets.LoadPrefab("Coin", error);
  ASSERT_TRUE(e.onValue.AddPersistentCall(targetProbe, "SetCount", 2, methods, error)) << error;

  // Scene references need a namer that knows the objects; here one for the test's target.
  JsonWriter::Context context{[this](const engine::Object& o, std::string& err) -> Json {
                                // Only the probe gets a scene name, in the form that Context
                                // resolves again; other objects are passed to the asset namer,
                                // which yields "@prefabs/Coin" for the prefab.
                                if (&o == &targetProbe) return "#target/Probe";
                                return engine::data::NameAssetRef(o, err);
                              },
                              {}};
  const Json written = JsonWriter::Write(context, [this](FieldVisitor& v) { e.Fields(v); });
  ASSERT_EQ(context.error, "");
  // The exact text pins the key order to the order in which Fields visits. Empty references are
  // written as null and empty lists as [], so no field is left out.
  EXPECT_EQ(written.dump(),
            R"({"flag":true,"count":-3,"big":9000000000,"speed":0.5,"label":"hi","size":[1.0,2.0],"offset":[1.0,2.0],)"
            R"("tint":"#FF800040","mood":"Angry","stats":{"hp":5,"speed":1.5,"tags":["Red"]},)"
            R"("waves":[{"hp":2,"speed":0.0,"tags":[]}],"numbers":[3,1],"other":null,"anchor":null,"probe":null,)"
            R"("probes":[],"prefab":"@prefabs/Coin","catalogue":null,"onHit":[],)"
            R"("onValue":[{"target":"#target/Probe","method":"SetCount","arg":2}]})");

  // Reads into a component still at its defaults, so the equal values must have come through the
  // text.
  Everything back;
  ASSERT_EQ(Read(back, written.dump()), "");
  EXPECT_EQ(back.big, e.big);
  EXPECT_EQ(back.tint, e.tint);
  EXPECT_EQ(back.stats, e.stats);
  EXPECT_EQ(back.waves, e.waves);
  EXPECT_EQ(back.prefab, e.prefab);
  EXPECT_EQ(back.onValue.persistentCalls().at(0).target.get(), &targetProbe);
}

TEST_F(DataFieldWriter, KeepsColoursThatAreNotExactBytesAsNumbers) {
  // 0.3 * 255 is 76.5 and 0.1 * 255 is 25.5, neither a whole byte. Hex digits would round them and
  // the exact comparison after reading back would fail, so an array of numbers is written.
  e.tint = Color(0.3f, 0.1f, 1.0f, 1.0f);
  JsonWriter::Context context;
  Json written = JsonWriter::Write(context, [this](FieldVisitor& v) { e.Fields(v); });
  EXPECT_TRUE(written["tint"].is_array());
  Everything back;
  ASSERT_EQ(Read(back, written.dump()), "");
  EXPECT_EQ(back.tint, e.tint);
}

TEST_F(DataFieldWriter, RefusesSceneReferencesItCannotName) {
  e.probe = &targetProbe;
  JsonWriter::Context context;  // names assets only
  // The returned JSON is dropped because only the error matters: callers must look at
  // context.error before using the result.
  JsonWriter::Write(context, [this](FieldVisitor& v) { e.Fields(v); });
  EXPECT_EQ(context.error, R"(cannot name a reference to Probe on "target": only assets can be written here)");
}

}  // namespace
}  // namespace data_test
