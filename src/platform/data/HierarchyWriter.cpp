/*
 * Captures a live tree as nodes. AssignIds first numbers the objects, because a field may refer to
 * one that is written later; WriteObject then fills the nodes, and JsonWriter calls back into Name
 * for each reference it meets. Name fills externals_ on the way, so ExternalRefs has to be called
 * after Write.
 */
#include "platform/data/HierarchyWriter.h"

#include <charconv>

#include "platform/data/JsonWriter.h"
#include "platform/object/GameObject.h"

namespace engine::data {
namespace {

// Differs from '#' and '@', so HierarchyBuilder::Resolve passes these tokens on to extraRefs.
constexpr char kExternal = '~';

// "Type" for the first component of its type on the object, "Type[n]" after that.
std::string TypeWithIndex(const Component& c) {
  int index = 0;
  for (const auto& other : c.gameObject().components()) {
    if (other.get() == &c) break;
    if (std::string_view(other->TypeName()) == c.TypeName()) ++index;
  }
  return std::string(c.TypeName()) + (index > 0 ? "[" + std::to_string(index) + "]" : "");
}

}  // namespace

bool HierarchyWriter::Write(const GameObject& root, ObjectNode& out, std::string& error) {
  ids_.clear();
  externals_.clear();
  AssignIds(root);
  return WriteObject(root, out, error);
}

void HierarchyWriter::AssignIds(const GameObject& go) {
  // The size is read before the insertion, so the root becomes "n0", its first child "n1" and that
  // child's first child "n2".
  ids_.emplace(&go, "n" + std::to_string(ids_.size()));
  for (int i = 0; i < go.transform().childCount(); ++i) AssignIds(go.transform().GetChild(i)->gameObject());
}

Json HierarchyWriter::Name(const Object& target) {
  const auto* c = dynamic_cast<const Component*>(&target);
  // A component is looked up through its owner. A target that is neither component nor game object
  // leaves go null and is treated as external.
  const auto* go = c ? &c->gameObject() : dynamic_cast<const GameObject*>(&target);
  if (auto it = go ? ids_.find(go) : ids_.end(); it != ids_.end())
    return "#" + it->second + (c ? "/" + TypeWithIndex(*c) : "");
  // The token's number is the position in this list. A target referenced twice gets two entries,
  // say "~0" and "~1".
  externals_.emplace_back(ObjectTable::Lookup(target.handle()));
  return std::string(1, kExternal) + std::to_string(externals_.size() - 1);
}

bool HierarchyWriter::WriteObject(const GameObject& go, ObjectNode& out, std::string& error) {
  const Transform& t = go.transform();
  out.id = ids_.at(&go);
  out.props = {go.name, go.tag, go.layer, go.activeSelf(), t.localPosition(), t.localRotation(), t.localScale()};
  JsonWriter::Context context{[this](const Object& target, std::string&) { return Name(target); }, {}};
  for (const auto& c : go.components()) {
    // The transform's pose is already in out.props.
    if (c.get() == &t || c->IsDestroying()) continue;
    Component* component = c.get();
    Json fields = JsonWriter::Write(context, [component](FieldVisitor& v) { component->Fields(v); });
    out.components.push_back({c->TypeName(), c->enabled(), std::move(fields)});
  }
  if (!context.error.empty()) {
    error = context.error;
    return false;
  }
  for (int i = 0; i < t.childCount(); ++i) {
    const GameObject& child = t.GetChild(i)->gameObject();
    if (child.IsDestroying()) continue;
    out.children.emplace_back();
    // The child is filled in place; the recursion appends only to the child's own list, so the
    // reference to back() stays valid.
    if (!WriteObject(child, out.children.back(), error)) return false;
  }
  return true;
}

RefResolver HierarchyWriter::ExternalRefs() const {
  // Captures a copy of the list, so the resolver may outlive the writer.
  return [externals = externals_](std::string_view text, std::string& error) -> Object* {
    // Starts out of range and from_chars leaves it alone when it finds no number, so a malformed
    // token ends in the error below.
    size_t index = externals.size();
    if (text.starts_with(kExternal)) std::from_chars(text.data() + 1, text.data() + text.size(), index);
    Object* target = index < externals.size() ? externals[index].get() : nullptr;
    if (!target) error = "the target of \"" + std::string(text) + "\" is gone";
    return target;
  };
}

}  // namespace engine::data
