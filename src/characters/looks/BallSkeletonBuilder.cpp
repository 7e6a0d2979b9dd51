/*
 * Generates the ball skeleton as JSON from a look description. Generate checks the stub file,
 * finds the description it refers to and passes it to Build, which draws the skins and then
 * assembles bones, slots, skins and animations. The skins come first because they can fail and
 * because the slots depend on what they draw. Failures travel back as false with a message in
 * error, and the first one ends the work.
 */
#include "characters/looks/BallSkeletonBuilder.h"

#include <set>
#include <utility>

#include "platform/data/AssetDatabase.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Where.h"
#include "characters/looks/BallAnimations.h"
#include "characters/looks/BallArt.h"
#include "characters/looks/BallLookList.h"

namespace looks {

using namespace engine;
namespace {

using data::Json;

// A null parent marks the root. Positions are relative to the parent: eye_l at (-0.16, 0.08) on a
// face at (0, 0.04) ends up at (-0.16, 0.12) on the body.
struct BoneDef {
  const char* name;
  const char* parent;
  Vec2 position;
};

// 20 bones: the body and its face, the hat with a tip that sways, two hands
// shown only while waving, and three sparkles that orbit a centre of their own.
constexpr BoneDef kBones[] = {
    {"root", nullptr, {}},
    {"body", "root", {}},
    {"face", "body", {0.0f, 0.04f}},
    {"eye_l", "face", {-0.16f, 0.08f}},
    {"eye_r", "face", {0.16f, 0.08f}},
    {"brow_l", "face", {-0.16f, 0.24f}},
    {"brow_r", "face", {0.16f, 0.24f}},
    {"mouth", "face", {0.0f, -0.12f}},
    {"cheek_l", "face", {-0.3f, -0.06f}},
    {"cheek_r", "face", {0.3f, -0.06f}},
    {"accessory", "face", {}},
    {"mark", "body", {0.29f, -0.27f}},
    {"hat", "body", {0.0f, 0.44f}},
    {"hat_tip", "hat", {0.0f, 0.18f}},
    {"arm_l", "body", {-0.5f, -0.05f}},
    {"arm_r", "body", {0.5f, -0.05f}},
    {"fx", "root", {}},
    {"fx_1", "fx", {0.62f, 0.12f}},
    {"fx_2", "fx", {-0.48f, 0.42f}},
    {"fx_3", "fx", {-0.32f, -0.56f}},
};

struct SlotDef {
  const char* name;
  const char* bone;
  const char* attachment;  // setup; null: none
  Color color = Color::White();
};

// Back to front. The mark sits in front of the face pieces so no accessory hides it.
const SlotDef kSlots[] = {
    {"arm_l", "arm_l", nullptr},         {"arm_r", "arm_r", nullptr},
    {"body", "body", "body"},            {"pattern", "body", "pattern"},
    {"cheek_l", "cheek_l", "cheek"},     {"cheek_r", "cheek_r", "cheek"},
    {"accessory_back", "accessory", "accessory"},
    {"eye_l", "eye_l", "eye"},           {"eye_r", "eye_r", "eye"},
    {"brow_l", "brow_l", "brow"},        {"brow_r", "brow_r", "brow"},
    {"mouth", "mouth", "mouth"},         {"accessory", "accessory", "accessory"},
    {"mark", "mark", "mark"},            {"hat", "hat", "hat"},
    {"hat_tip", "hat_tip", "hat_tip"},
    {"fx_1", "fx_1", "sparkle", Color::Clear()}, {"fx_2", "fx_2", "sparkle", Color::Clear()},
    {"fx_3", "fx_3", "sparkle", Color::Clear()},
};

Json Bones() {
  Json list = Json::array();
  for (const BoneDef& b : kBones) {
    Json bone = {{"name", b.name}};
    if (b.parent) bone["parent"] = b.parent;
    // A bone without an offset gets no position key, so readers have to take a missing one as
    // zero.
    if (b.position.x != 0.0f || b.position.y != 0.0f) bone["position"] = data::ToJson(b.position);
    list.push_back(std::move(bone));
  }
  return list;
}

// Setup attachments that no skin draws are left out, so a description
// without hats (say) still makes a valid skeleton.
Json Slots(const Json& skins) {
  Json list = Json::array();
  for (const SlotDef& s : kSlots) {
    Json slot = {{"name", s.name}, {"bone", s.bone}};
    if (s.color != Color::White()) slot["color"] = data::ToJson(s.color);
    // One skin that draws the attachment is enough. "accessory_back", for example, gets its setup
    // attachment only if some skin wears a mask, scarf or bandage. The null test has to come
    // first, because the arms have no setup attachment to look up. The slot itself is listed
    // either way.
    bool drawn = false;
    for (const auto& [skin, slots] : skins.items())
      drawn = drawn || (s.attachment && slots.contains(s.name) && slots[s.name].contains(s.attachment));
    if (drawn) slot["attachment"] = s.attachment;
    list.push_back(std::move(slot));
  }
  return list;
}

// The tint borrows the colour's own alpha, so the blend changes the hue but not the transparency.
Color Toward(Color c, Color tint, float amount) { return Color::Lerp(c, tint.WithAlpha(c.a), amount); }

// Changes a copy, so the ball's colourway stays as it was for the next skin. The mark is kept.
// With an amount of 0.25, a channel of 0.4 and a tint of 1.0 give 0.55; zero or less means no
// tint.
BallColorway Tinted(BallColorway way, const BallLook& look) {
  if (look.tintAmount <= 0.0f) return way;
  for (Color* c : {&way.main, &way.light, &way.dark, &way.pale, &way.deep}) *c = Toward(*c, look.tint, look.tintAmount);
  return way;
}

// Reads the description's problems as data asset messages do.
class Checker {
 public:
  Checker(const std::string& file, std::string& error) : where_(data::WhereAsset(file, BallLookList::kTypeName)), error_(error) {}

  // The result is false in all cases, so a check can report and return in one statement.
  bool Fail(size_t index, std::string_view field, const std::string& problem) {
    error_ = where_ + ": field \"skins[" + std::to_string(index) + "]." + std::string(field) + "\": " + problem;
    return false;
  }

  // A colourway role or a fixed colour.
  bool Resolve(size_t index, std::string_view field, const std::string& text, const BallColorway& way, Color& out) {
    // Role names match exactly and come from the colourway passed in, so "main" follows the tint
    // while a "#" colour stays fixed. FromJson answers with an empty text on success; its own
    // message is dropped for one that also lists the roles.
    const std::pair<const char*, Color> roles[] = {
        {"main", way.main}, {"light", way.light}, {"dark", way.dark}, {"pale", way.pale}, {"deep", way.deep}};
    for (const auto& [name, color] : roles)
      if (text == name) return (out = color, true);
    if (!text.empty() && text[0] == '#' && data::FromJson(Json(text), out).empty()) return true;
    return Fail(index, field, "unknown colour \"" + text + "\" (main, light, dark, pale, deep, or \"#RRGGBB\")");
  }

  bool Colors(size_t index, const BallLook& look, const BallColorway& way, BallColors& out) {
    // The tint has to come first, since the three lookups read their roles from out.way. They stop
    // at the first failure and leave the remaining colours unset.
    out.way = Tinted(way, look);
    return Resolve(index, "patternColor", look.patternColor, out.way, out.pattern) &&
           Resolve(index, "hatColor", look.hatColor, out.way, out.hat) &&
           Resolve(index, "accessoryColor", look.accessoryColor, out.way, out.accessory);
  }

  // Names are cut at their first "_" to find the skin again, so they hold none.
  bool Name(size_t index, const std::string& name, std::set<std::string>& seen) {
    if (name.empty()) return Fail(index, "skinName", "missing");
    if (name.find('_') != std::string::npos) return Fail(index, "skinName", "\"" + name + "\" must not contain \"_\"");
    if (name == "default") return Fail(index, "skinName", "\"default\" is the shared skin");
    if (!seen.insert(name).second) return Fail(index, "skinName", "a second skin \"" + name + "\"");
    return true;
  }

 private:
  std::string where_;
  std::string& error_;
};

bool Skins(const BallLookList& looks, const std::string& file, Json& skins, std::string& error) {
  Checker check(file, error);
  skins = Json::object();
  skins["default"] = BallArt::DefaultSkin(looks.neutral);
  // This skin bypasses the checker, so its colours are given directly. They repeat BallLook's
  // defaults, "light", "deep" and "#263238", and have to change with them.
  skins["0"] = BallArt::Skin(BallLook{}, BallColors{looks.neutral, looks.neutral.light, looks.neutral.deep, Color::Hex(0x263238)});
  std::set<std::string> seen;
  const std::pair<std::string_view, const BallColorway*> balls[] = {{BallSkeletonBuilder::kRedSuffix, &looks.red},
                                                                    {BallSkeletonBuilder::kBlueSuffix, &looks.blue}};
  for (size_t i = 0; i < looks.skins.size(); ++i) {
    const BallLook& look = looks.skins[i];
    // Checked once for each look, outside the loop over the balls; inside it, the second ball
    // would find the name already seen and fail as a duplicate.
    if (!check.Name(i, look.skinName, seen)) return false;
    for (const auto& [suffix, way] : balls) {
      BallColors colors;
      if (!check.Colors(i, look, *way, colors)) return false;
      skins[look.skinName + std::string(suffix)] = BallArt::Skin(look, colors);
    }
  }
  return true;
}

}  // namespace

bool BallSkeletonBuilder::Build(const BallLookList& looks, const std::string& file, Json& out, std::string& error) {
  Json skins;
  if (!Skins(looks, file, skins, error)) return false;
  out = Json::object();
  out["bones"] = Bones();
  // Slots has to read the skins before the next line moves them away. Because out is first written
  // after the skins succeed, a failed build leaves the caller's value untouched.
  out["slots"] = Slots(skins);
  out["skins"] = std::move(skins);
  out["animations"] = BallAnimations::All(looks.skins);
  return true;
}

bool BallSkeletonBuilder::Generate(data::AssetDatabase& database, const Json& stub, const std::string& file, Json& out,
                                   std::string& error) {
  for (const auto& [key, value] : stub.items())
    if (key != "generator" && key != "looks") return (error = file + ": field \"" + key + "\": unknown field", false);
  auto looksRef = stub.find("looks");
  if (looksRef == stub.end() || !looksRef->is_string())
    return (error = file + ": field \"looks\": expected the description, \"@data/ball_skins\"", false);
  Object* found = database.ResolveRef(looksRef->get<std::string>(), error);
  // The right side is complete before the assignment, so the resolver's message in error can be
  // wrapped in its own replacement.
  if (!found) return (error = file + ": field \"looks\": " + error, false);
  const auto* looks = dynamic_cast<const BallLookList*>(found);
  if (!looks) return (error = file + ": field \"looks\": " + looksRef->get<std::string>() + " is not a BallLookList", false);
  // Passes on the description's path and not the stub's, so that a problem in a skin names the
  // file where it has to be corrected.
  return Build(*looks, database.DisplayPath(looks->path()), out, error);
}

}  // namespace looks
