/*
 * Reads a skeleton from JSON, checks it and reports the first problem with its place in the file.
 * Parse reads bones, slots, skins and animations in that order, because each stage looks up names
 * from the ones before. A shared Context carries the error, and once it is set the readers stop.
 * ObjectReader wraps each JSON object with fixed keys and, when it goes out of scope, rejects keys
 * nobody asked for. Attachments are turned into triangles as they are read.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/data/JsonValue.h"
#include "platform/render/Triangulate.h"
#include "platform/skeleton/ShapeTessellator.h"

namespace engine {
namespace {

using data::Json;

// Where the read is and its first error.
struct Context {
  std::string where;  // `file: skeleton "ball"`, then `: skin "7_1"` while in a skin
  std::string error;

  bool failed() const { return !error.empty(); }
  void Fail(std::string_view path, std::string_view problem) {
    // The first error wins, since later ones may only follow from it. A full message reads like:
    // ball.json: skeleton "ball": field "bones[2].name": missing.
    if (failed()) return;
    error = where + (path.empty() ? std::string() : ": field \"" + std::string(path) + "\"") + ": " + std::string(problem);
  }
};

// Joins "slots[1]" and "color" into "slots[1].color"; with an empty path the key stands alone.
std::string Join(std::string_view path, std::string_view key) {
  return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}
std::string Index(std::string_view path, size_t i) { return std::string(path) + "[" + std::to_string(i) + "]"; }

// One JSON object: takes its keys by name and reports any it was not asked for.
class ObjectReader {
 public:
  ObjectReader(Context& context, const Json& json, std::string path)
      : context_(context), json_(json), path_(std::move(path)) {
    // The object is kept by reference and must outlive the reader. A value that is not an object
    // fails here, and Take then returns null for every key.
    if (!json.is_object()) context_.Fail(path_, "expected an object, got " + data::Describe(json));
  }
  // The check for unknown keys runs at the end of the reader's scope, so each allowed key must
  // have been taken by then, even when it is absent from the file.
  ~ObjectReader() { Finish(); }

  const Json* Take(std::string_view key) {
    if (context_.failed() || !json_.is_object()) return nullptr;
    // The key is noted before the lookup, so a key counts as known whether or not it is present.
    taken_.emplace_back(key);
    auto it = json_.find(std::string(key));
    return it == json_.end() ? nullptr : &*it;
  }
  template <class T>
  bool Optional(std::string_view key, T& out) {
    const Json* value = Take(key);
    if (!value) return false;
    // FromJson returns an empty string on success and the problem otherwise. A missing key returns
    // false without an error and leaves out at its default.
    if (std::string problem = data::FromJson(*value, out); !problem.empty()) context_.Fail(PathOf(key), problem);
    return !context_.failed();
  }
  template <class T>
  bool Required(std::string_view key, T& out) {
    // This also covers JSON that is not an object, which the constructor has already reported, so
    // contains is asked only of an object.
    if (context_.failed()) return false;
    if (!json_.contains(std::string(key))) {
      Take(key);
      context_.Fail(PathOf(key), "missing");
      return false;
    }
    return Optional(key, out);
  }
  std::string PathOf(std::string_view key) const { return Join(path_, key); }
  void Finish() {
    // After an error the reader may have stopped before taking its remaining keys, and those must
    // not be reported as unknown.
    if (context_.failed() || !json_.is_object()) return;
    for (const auto& [key, value] : json_.items())
      if (std::find(taken_.begin(), taken_.end(), key) == taken_.end()) return context_.Fail(PathOf(key), "unknown field");
  }

 private:
  Context& context_;
  const Json& json_;
  std::string path_;
  std::vector<std::string> taken_;
};

// Returns a pointer into the vector. Callers subtract data() from it to get an index, and must do
// so before the vector grows.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
  for (const T& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

// ---- bones and slots -------------------------------------------------------

void ReadBones(Context& c, const Json& list, SkeletonData& out) {
  if (!list.is_array() || list.empty()) return c.Fail("bones", "expected a list of at least one bone");
  for (size_t i = 0; i < list.size() && !c.failed(); ++i) {
    ObjectReader r(c, list[i], Index("bones", i));
    BoneData bone;
    std::string parent;
    r.Required("name", bone.name);
    r.Optional("position", bone.position);
    r.Optional("rotation", bone.rotation);
    r.Optional("scale", bone.scale);
    // Only bones already read are searched, so a bone that names itself or a later one as parent
    // fails. This gives the order that Skeleton::UpdateWorldTransform relies on.
    if (r.Optional("parent", parent)) {
      const BoneData* p = FindNamed(out.bones, parent);
      if (!p) c.Fail(r.PathOf("parent"), "no earlier bone \"" + parent + "\" (parents come before children)");
      bone.parent = p ? static_cast<int>(p - out.bones.data()) : -1;
    }
    // The check comes before the push, so the bone cannot match itself. Names must be unique
    // because the name index keeps one position per name.
    if (!c.failed() && FindNamed(out.bones, bone.name)) c.Fail(r.PathOf("name"), "a second bone \"" + bone.name + "\"");
    out.bones.push_back(std::move(bone));
  }
}

void ReadSlots(Context& c, const Json& list, SkeletonData& out) {
  // Unlike bones, an empty list of slots is accepted.
  if (!list.is_array()) return c.Fail("slots", "expected a list of slots");
  for (size_t i = 0; i < list.size() && !c.failed(); ++i) {
    ObjectReader r(c, list[i], Index("slots", i));
    SlotData slot;
    std::string bone;
    r.Required("name", slot.name);
    r.Required("bone", bone);
    r.Optional("color", slot.color);
    r.Optional("attachment", slot.attachment);
    // Without a valid bone name there is nothing to look up, so the loop ends here.
    if (c.failed()) break;
    const BoneData* b = FindNamed(out.bones, bone);
    if (!b) c.Fail(r.PathOf("bone"), "no bone \"" + bone + "\"");
    else slot.bone = static_cast<int>(b - out.bones.data());
    if (!c.failed() && FindNamed(out.slots, slot.name)) c.Fail(r.PathOf("name"), "a second slot \"" + slot.name + "\"");
    out.slots.push_back(std::move(slot));
  }
}

// ---- attachments -----------------------------------------------------------

constexpr std::array<std::pair<ShapeKind, std::string_view>, 7> kShapes{{
    {ShapeKind::Circle, "Circle"}, {ShapeKind::Ellipse, "Ellipse"}, {ShapeKind::Rect, "Rect"},
    {ShapeKind::Polygon, "Polygon"}, {ShapeKind::Arc, "Arc"}, {ShapeKind::Eye, "Eye"}, {ShapeKind::Mouth, "Mouth"},
}};

// Joins the table's names for error messages, as in "Circle, Ellipse, Rect".
template <size_t N, class E>
std::string NameList(const std::array<std::pair<E, std::string_view>, N>& names) {
  std::string out;
  for (const auto& [value, name] : names) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

void ReadPoints(Context& c, ObjectReader& r, ShapePart& part) {
  const Json* points = r.Take("points");
  if (!points) return c.Fail(r.PathOf("points"), "missing");
  if (!points->is_array() || points->size() < 3) return c.Fail(r.PathOf("points"), "expected a list of at least 3 [x, y] points");
  for (size_t i = 0; i < points->size() && !c.failed(); ++i) {
    Vec2 p;
    if (std::string problem = data::FromJson((*points)[i], p); !problem.empty()) c.Fail(Index(r.PathOf("points"), i), problem);
    part.points.push_back(p);
  }
  // A simple outline of n points splits into n - 2 triangles, so five points must give three. A
  // smaller count means the triangulation could not finish.
  if (!c.failed() && Triangulate(part.points).size() + 2 != part.points.size()) c.Fail(r.PathOf("points"), "the outline crosses itself");
}

// The keys each shape takes besides shape, position, rotation and color.
void ReadShapeFields(Context& c, ObjectReader& r, ShapePart& part) {
  // Optional keys that are absent keep the defaults of ShapePart. Each case must take every key
  // its shape allows, or the reader rejects that key as unknown.
  switch (part.kind) {
    case ShapeKind::Circle: {
      float radius = 0.5f;
      r.Required("radius", radius);
      // The file holds a radius but the part a size: radius 0.25 becomes 0.5 by 0.5, which lets
      // the tessellator treat a circle as an ellipse.
      part.size = {radius * 2.0f, radius * 2.0f};
      break;
    }
    case ShapeKind::Ellipse: r.Required("size", part.size); break;
    case ShapeKind::Rect:
      r.Required("size", part.size);
      r.Optional("corner", part.corner);
      break;
    case ShapeKind::Polygon: ReadPoints(c, r, part); break;
    case ShapeKind::Arc:
      r.Required("size", part.size);
      r.Optional("thickness", part.thickness);
      r.Optional("from", part.from);
      r.Optional("to", part.to);
      break;
    case ShapeKind::Eye:
      r.Required("size", part.size);
      r.Optional("pupil", part.pupil);
      r.Optional("look", part.look);
      r.Optional("pupilColor", part.pupilColor);
      break;
    case ShapeKind::Mouth:
      r.Required("size", part.size);
      r.Optional("smile", part.smile);
      r.Optional("open", part.open);
      break;
  }
}

ShapePart ReadPart(Context& c, const Json& json, const std::string& path) {
  ShapePart part;
  ObjectReader r(c, json, path);
  std::string shape;
  // Without a shape it is unknown which keys belong here, so nothing more is read.
  if (!r.Required("shape", shape)) return part;
  auto kind = std::find_if(kShapes.begin(), kShapes.end(), [&](const auto& s) { return s.second == shape; });
  if (kind == kShapes.end()) {
    c.Fail(r.PathOf("shape"), "unknown shape \"" + shape + "\" (one of " + NameList(kShapes) + ")");
    return part;
  }
  part.kind = kind->first;
  r.Optional("position", part.position);
  r.Optional("rotation", part.rotation);
  r.Optional("color", part.color);
  ReadShapeFields(c, r, part);
  return part;
}

// A single part, or {"parts": [...]}.
Attachment ReadAttachment(Context& c, const Json& json, std::string name, const std::string& path) {
  Attachment attachment;
  attachment.name = std::move(name);
  // The "parts" key alone decides the form. With it, any other key beside it, such as a color for
  // the whole group, is rejected as unknown.
  if (json.is_object() && json.contains("parts")) {
    ObjectReader r(c, json, path);
    const Json* parts = r.Take("parts");
    if (!parts) return attachment;
    if (!parts->is_array() || parts->empty()) c.Fail(r.PathOf("parts"), "expected a list of at least one part");
    for (size_t i = 0; !c.failed() && i < parts->size(); ++i)
      attachment.parts.push_back(ReadPart(c, (*parts)[i], Index(r.PathOf("parts"), i)));
  } else {
    attachment.parts.push_back(ReadPart(c, json, path));
  }
  // Triangles are made once here, at load, and only after all the parts have been read without
  // error.
  if (!c.failed()) attachment.vertices = TessellateParts(attachment.parts);
  return attachment;
}

// ---- skins -----------------------------------------------------------------

void ReadSkin(Context& c, const Json& json, SkeletonSkin& skin, const SkeletonData& data) {
  // Every skin gets one list per slot, empty for slots it does not mention, so slot numbers index
  // it directly.
  skin.slots.resize(data.slots.size());
  if (!json.is_object()) return c.Fail("", "expected an object of slots");
  for (const auto& [slotName, attachments] : json.items()) {
    // This lookup needs the slot index, which Parse builds before it reads skins.
    const int slot = data.FindSlot(slotName);
    if (slot < 0) return c.Fail(slotName, "no slot \"" + slotName + "\"");
    if (!attachments.is_object()) return c.Fail(slotName, "expected an object of attachments");
    for (const auto& [name, value] : attachments.items()) {
      skin.slots[static_cast<size_t>(slot)].push_back(ReadAttachment(c, value, name, Join(slotName, name)));
      if (c.failed()) return;
    }
  }
}

void ReadSkins(Context& c, const Json& skins, SkeletonData& out) {
  if (!skins.is_object()) return c.Fail("skins", "expected an object of skins");
  // The prefix names the current skin while it is read and is put back at the end, so that later
  // errors do not blame the last skin. On an early return this no longer matters, because the
  // error text is already composed.
  const std::string where = c.where;
  for (const auto& [name, json] : skins.items()) {
    c.where = where + ": skin \"" + name + "\"";
    out.skins.push_back({name, {}});
    // The reference to the new skin stays valid because ReadSkin adds no skins; it uses the data
    // only to look up slots.
    ReadSkin(c, json, out.skins.back(), out);
    if (c.failed()) return;
  }
  c.where = where;
}

bool AnySkinHas(const SkeletonData& data, int slot, std::string_view attachment) {
  // One skin with the attachment is enough. A skin that lacks it uses the default skin's, or shows
  // nothing if that lacks it too.
  return std::any_of(data.skins.begin(), data.skins.end(), [&](const SkeletonSkin& s) { return s.Find(slot, attachment); });
}

void CheckSetupAttachments(Context& c, const SkeletonData& data) {
  for (size_t i = 0; i < data.slots.size() && !c.failed(); ++i) {
    const std::string& name = data.slots[i].attachment;
    // An empty name means the slot starts with nothing shown, so there is nothing to find.
    if (!name.empty() && !AnySkinHas(data, static_cast<int>(i), name))
      c.Fail(Join(Index("slots", i), "attachment"), "no skin has an attachment \"" + name + "\" for this slot");
  }
}

// ---- animations ------------------------------------------------------------

constexpr std::array<std::pair<Ease, std::string_view>, 25> kEases{{
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"}, {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}, {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
}};

void ReadCurve(Context& c, ObjectReader& r, Curve& curve) {
  std::string name;
  // A key without a curve keeps the default of Curve.
  if (!r.Optional("curve", name)) return;
  // Stepped is a flag on the curve rather than an ease, so it is handled before the table is
  // searched.
  if (name == "Stepped") {
    curve.stepped = true;
    return;
  }
  auto ease = std::find_if(kEases.begin(), kEases.end(), [&](const auto& e) { return e.second == name; });
  if (ease == kEases.end()) return c.Fail(r.PathOf("curve"), "unknown curve \"" + name + "\" (Stepped or an ease: " + NameList(kEases) + ")");
  curve.ease = ease->first;
}

// Rotate keys hold a number; it is kept in x.
std::string ValueFromJson(const Json& json, Vec2& out, bool scalar) {
  // The overloads share one signature so that ReadKeys can call them for any value type. Only this
  // one uses scalar: a rotate key of 30 becomes (30, 0).
  if (!scalar) return data::FromJson(json, out);
  out.y = 0.0f;
  return data::FromJson(json, out.x);
}
std::string ValueFromJson(const Json& json, Color& out, bool) { return data::FromJson(json, out); }
std::string ValueFromJson(const Json& json, std::string& out, bool) {
  // Null stands for showing nothing and is stored as an empty name, which CheckAttachmentKeys lets
  // through.
  if (json.is_null()) {
    out.clear();
    return {};
  }
  return data::FromJson(json, out);
}

// Reads one timeline's keys. lastTime is shared by all the timelines of an animation and only ever
// grows, so at the end it holds the latest key time among them.
template <class V>
std::vector<Keyframe<V>> ReadKeys(Context& c, const Json& list, const std::string& path, bool scalar, float& lastTime) {
  std::vector<Keyframe<V>> keys;
  if (!list.is_array() || list.empty()) {
    c.Fail(path, "expected a list of at least one key");
    return keys;
  }
  for (size_t i = 0; i < list.size() && !c.failed(); ++i) {
    ObjectReader r(c, list[i], Index(path, i));
    Keyframe<V> key;
    r.Required("time", key.time);
    if (const Json* value = r.Take("value"); !value) {
      c.Fail(r.PathOf("value"), "missing");
    } else if (std::string problem = ValueFromJson(*value, key.value, scalar); !problem.empty()) {
      c.Fail(r.PathOf("value"), problem);
    }
    ReadCurve(c, r, key.curve);
    // The checks below compare times, which mean nothing if the key could not be read.
    if (c.failed()) break;
    if (key.time < 0.0f) c.Fail(r.PathOf("time"), "must not be negative");
    // Equal times are allowed: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 fails at the third key.
    if (!keys.empty() && key.time < keys.back().time) c.Fail(r.PathOf("time"), "keys must be in time order");
    lastTime = std::max(lastTime, key.time);
    keys.push_back(std::move(key));
  }
  return keys;
}

void ReadBoneTimelines(Context& c, const Json& json, const SkeletonData& data, Animation& anim, float& lastTime) {
  if (!json.is_object()) return c.Fail("bones", "expected an object of bones");
  constexpr std::array<std::pair<BoneProperty, std::string_view>, 3> kProperties{
      {{BoneProperty::Rotate, "rotate"}, {BoneProperty::Translate, "translate"}, {BoneProperty::Scale, "scale"}}};
  for (const auto& [boneName, timelines] : json.items()) {
    const std::string path = Join("bones", boneName);
    const int bone = data.FindBone(boneName);
    if (bone < 0) return c.Fail(path, "no bone \"" + boneName + "\"");
    // This reader ends with each bone, so a misspelt property is reported under that bone's path.
    ObjectReader r(c, timelines, path);
    for (const auto& [property, key] : kProperties) {
      const Json* keys = r.Take(key);
      if (!keys) continue;
      // Only rotate keys hold a single number; translate and scale keys hold a pair.
      anim.bones.push_back({bone, property, ReadKeys<Vec2>(c, *keys, r.PathOf(key), property == BoneProperty::Rotate, lastTime)});
      if (c.failed()) return;
    }
  }
}

// Like the setup attachments, a name passes when at least one skin has it for this slot.
void CheckAttachmentKeys(Context& c, const SkeletonData& data, const AttachmentTimeline& t, const std::string& path) {
  for (size_t i = 0; i < t.keys.size() && !c.failed(); ++i)
    if (!t.keys[i].value.empty() && !AnySkinHas(data, t.slot, t.keys[i].value))
      c.Fail(Join(Index(path, i), "value"), "no skin has an attachment \"" + t.keys[i].value + "\" for this slot");
}

void ReadSlotTimelines(Context& c, const Json& json, const SkeletonData& data, Animation& anim, float& lastTime) {
  if (!json.is_object()) return c.Fail("slots", "expected an object of slots");
  for (const auto& [slotName, timelines] : json.items()) {
    const std::string path = Join("slots", slotName);
    const int slot = data.FindSlot(slotName);
    if (slot < 0) return c.Fail(path, "no slot \"" + slotName + "\"");
    ObjectReader r(c, timelines, path);
    if (const Json* keys = r.Take("color")) anim.colors.push_back({slot, ReadKeys<Color>(c, *keys, r.PathOf("color"), false, lastTime)});
    if (const Json* keys = r.Take("attachment")) {
      anim.attachments.push_back({slot, ReadKeys<std::string>(c, *keys, r.PathOf("attachment"), false, lastTime)});
      // If reading the keys failed, the check does nothing and the first error stands.
      CheckAttachmentKeys(c, data, anim.attachments.back(), r.PathOf("attachment"));
    }
    if (c.failed()) return;
  }
}

void ReadAnimation(Context& c, const Json& json, const SkeletonData& data, Animation& anim) {
  // The path is empty because the context already names the animation, so fields read as
  // "bones.NAME.rotate[0].time".
  ObjectReader r(c, json, "");
  float lastTime = 0.0f;
  if (const Json* bones = r.Take("bones")) ReadBoneTimelines(c, *bones, data, anim, lastTime);
  if (const Json* slots = r.Take("slots")) ReadSlotTimelines(c, *slots, data, anim, lastTime);
  // The last key sets the length unless the file gives one. With a last key at 1.2 s, no duration
  // means 1.2, a duration of 2 leaves 0.8 s after the last key, and a duration of 1 is an error.
  anim.duration = lastTime;
  if (r.Optional("duration", anim.duration) && anim.duration < lastTime)
    c.Fail("duration", "shorter than the last key (" + data::Describe(Json(lastTime)) + " s)");
  // Attachment names cannot be blended, so these keys are stepped whatever curve the file gave
  // them.
  for (auto& t : anim.attachments)
    for (auto& k : t.keys) k.curve.stepped = true;
}

void ReadAnimations(Context& c, const Json& animations, SkeletonData& out) {
  if (!animations.is_object()) return c.Fail("animations", "expected an object of animations");
  const std::string where = c.where;
  for (const auto& [name, json] : animations.items()) {
    c.where = where + ": animation \"" + name + "\"";
    // The animation is added first and filled in place; ReadAnimation adds none itself, so the
    // reference to it stays valid.
    out.animations.push_back({});
    out.animations.back().name = name;
    ReadAnimation(c, json, out, out.animations.back());
    if (c.failed()) return;
  }
  c.where = where;
}

}  // namespace

// Returns null and sets error on failure; on success error is left as it was.
std::unique_ptr<SkeletonData> SkeletonJson::Parse(const Json& json, std::string_view file, std::string_view name,
                                                  std::string& error) {
  Context c{std::string(file) + ": skeleton \"" + std::string(name) + "\"", {}};
  auto data = std::make_unique<SkeletonData>();
  data->name = std::string(name);
  {
    // The enclosing block ends this reader before the failure check below, so its report of
    // unknown top-level fields still counts.
    ObjectReader top(c, json, "");
    const Json* bones = top.Take("bones");
    // A top level that is not an object has already been reported, and Fail would ignore this
    // second error anyway.
    if (!c.failed() && !bones) c.Fail("bones", "missing");
    if (bones) ReadBones(c, *bones, *data);
    if (const Json* slots = top.Take("slots"); slots && !c.failed()) ReadSlots(c, *slots, *data);
    // Skins and animations look up slots and bones by name, so the index must exist before they
    // are read.
    data->Index();
    if (const Json* skins = top.Take("skins"); skins && !c.failed()) ReadSkins(c, *skins, *data);
    data->Index();
    // This waits until every skin is read, since any of them may supply a slot's setup attachment.
    if (!c.failed()) CheckSetupAttachments(c, *data);
    // Animations come last because their attachment keys are checked against all the skins.
    if (const Json* animations = top.Take("animations"); animations && !c.failed()) ReadAnimations(c, *animations, *data);
  }
  if (c.failed()) {
    error = c.error;
    return nullptr;
  }
  // The animations were added after the previous indexing, and FindAnimation would not see them
  // without this.
  data->Index();
  return data;
}

}  // namespace engine
