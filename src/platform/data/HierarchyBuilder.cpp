/*
 * Builds object trees in two passes. Create and its helpers walk the nodes, make objects and
 * components and record a Binding for each block of component fields; BindAll then reads those
 * fields, when every id is registered, so a reference may name an object that comes later in the
 * file. Each file or prefab instance has its own IdScope, so two instances of one prefab don't
 * clash over ids. A failure leaves its message in error_ and goes up as false or null to Build,
 * which destroys the roots.
 */
#include "platform/data/HierarchyBuilder.h"

#include <algorithm>

#include "platform/data/AssetDatabase.h"
#include "platform/data/Prefab.h"
#include "platform/data/Where.h"
#include "platform/object/Scene.h"

namespace engine::data {
namespace {

// The index counts from 0 and drops only on a component of the right type. For the second A among
// A, B, A the index is 1: the first A takes it to 0, B leaves it alone, and the last A matches.
Component* NthComponent(const GameObject& go, std::string_view type, int index) {
  for (const auto& c : go.components())
    if (c->TypeName() == type && index-- == 0) return c.get();
  return nullptr;
}

}  // namespace

// The ids of one file instance: a scene file, or one prefab instance in it.
struct HierarchyBuilder::IdScope {
  std::string file;
  std::map<std::string, GameObject*, std::less<>> objects;  // non-owning: the scene owns them
  // Only instances that have an id are here; the same id in objects gives the instance's root.
  std::map<std::string, IdScope*, std::less<>> instances;   // non-owning: scopes_ owns them
};

HierarchyBuilder::HierarchyBuilder(Scene& scene, Options options) : scene_(scene), options_(std::move(options)) {}

// Defined here because IdScope is complete only in this file, and scopes_ needs the full type to
// delete its elements.
HierarchyBuilder::~HierarchyBuilder() = default;

bool HierarchyBuilder::Fail(std::string message) {
  // The first message wins, so a later, more general one can't hide it.
  if (error_.empty()) error_ = std::move(message);
  return false;
}

HierarchyBuilder::IdScope& HierarchyBuilder::NewScope(std::string file) {
  // Each scope has its own heap allocation, so the pointers held by bindings and by other scopes
  // stay valid when scopes_ grows.
  scopes_.push_back(std::make_unique<IdScope>());
  scopes_.back()->file = std::move(file);
  return *scopes_.back();
}

bool HierarchyBuilder::Build(std::span<const ObjectNode> roots, const std::string& file, Transform* parent,
                             std::string& error) {
  scopes_.clear();
  bindings_.clear();
  roots_.clear();
  error_.clear();
  buildParent_ = parent;
  IdScope& scope = NewScope(file);
  // Stops at the first root that fails, and binds only when every root was created.
  const bool ok = std::all_of(roots.begin(), roots.end(),
                              [&](const ObjectNode& node) { return Create(node, parent, scope, "", nullptr); }) &&
                  BindAll();
  if (!ok) {
    for (GameObject* go : roots_) scene_.Destroy(*go);
    roots_.clear();
    error = error_;
  }
  return ok;
}

// A given name replaces the node's own: it is set for a prefab's root, which takes the name of the
// instance.
GameObject* HierarchyBuilder::Create(const ObjectNode& node, Transform* parent, IdScope& scope,
                                     const std::string& parentPath, const std::string* name) {
  const std::string ownName = name ? *name : node.props.name.value_or(node.DefaultName());
  if (!node.prefab.empty()) return CreateInstance(node, parent, scope, parentPath, ownName);
  GameObject& go = scene_.CreateGameObject(ownName, parent);
  // Nested objects hang under a transform made during this build, so only top-level ones match.
  // Listed before anything below can fail, so that Build can destroy it.
  if (parent == buildParent_) roots_.push_back(&go);
  const std::string path = JoinPath(parentPath, ownName);
  node.props.ApplyTo(go);
  if (!RegisterId(node.id, go, scope, nullptr, path) || !AddContents(node, go, scope, path)) return nullptr;
  return &go;
}

// The prefab's tree is built first in its own scope, then the instance node adds to it. Its id
// belongs to the outer scope, where the placing file refers to it. Overrides come last, so they
// can also reach components and children that the instance added.
GameObject* HierarchyBuilder::CreateInstance(const ObjectNode& node, Transform* parent, IdScope& scope,
                                             const std::string& parentPath, const std::string& name) {
  const std::string path = JoinPath(parentPath, name);
  Prefab* prefab = LoadPrefab(node.prefab, WhereObject(scope.file, path) + ": prefab \"" + node.prefab + "\"");
  if (!prefab) return nullptr;
  IdScope& inner = NewScope(prefab->file());
  // On the stack only while its own tree is expanded: the same prefab may appear twice side by
  // side, but not within itself.
  prefabStack_.push_back(node.prefab);
  GameObject* root = Create(prefab->root(), parent, inner, parentPath, &name);
  prefabStack_.pop_back();
  if (!root) return nullptr;
  node.props.ApplyTo(*root);
  const bool ok = RegisterId(node.id, *root, scope, &inner, path) && AddContents(node, *root, scope, path) &&
                  ApplyOverrides(node, *root, scope, path);
  return ok ? root : nullptr;
}

Prefab* HierarchyBuilder::LoadPrefab(const std::string& name, const std::string& where) {
  std::string problem = "no asset database to load it from";
  Prefab* prefab = options_.assets ? options_.assets->LoadPrefab(name, problem) : nullptr;
  // If A holds B and B holds A, the stack is A, B when A comes up again; without this check the
  // expansion would never end.
  if (prefab && std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end()) {
    prefab = nullptr;
    problem = "the prefab contains itself";
  }
  if (!prefab) Fail(where + ": " + problem);
  return prefab;
}

bool HierarchyBuilder::AddContents(const ObjectNode& node, GameObject& go, IdScope& scope, const std::string& path) {
  for (const ComponentNode& c : node.components) {
    const std::string where = WhereComponent(scope.file, path, c.type);
    std::unique_ptr<Component> component = options_.registries.components->Create(c.type);
    if (!component) return Fail(where + ": unknown component type");
    Component& added = go.AddComponent(std::move(component));
    if (!c.enabled) added.SetEnabled(false);
    // Keeps pointers into the node tree and to the scope, so both must stay alive until BindAll
    // has run.
    bindings_.push_back({&added, &c.fields, &scope, where});
  }
  for (const ObjectNode& child : node.children)
    if (!Create(child, &go.transform(), scope, path, nullptr)) return false;
  return true;
}

bool HierarchyBuilder::ApplyOverrides(const ObjectNode& node, GameObject& root, IdScope& scope,
                                      const std::string& path) {
  for (const OverrideNode& o : node.overrides) {
    const std::string where = WhereObject(scope.file, path) + ": set \"" + o.key + "\"";
    Transform* t = o.path.empty() ? &root.transform() : root.transform().Find(o.path);
    if (!t) return Fail(where + ": the prefab has no child \"" + o.path + "\"");
    GameObject& target = t->gameObject();
    // Object properties hold no references to resolve, so they are set at once, while component
    // fields wait for BindAll.
    if (o.type == "GameObject") {
      o.props.ApplyTo(target);
      if (o.props.name) target.name = *o.props.name;
      continue;
    }
    Component* c = NthComponent(target, o.type, o.index);
    if (!c) return Fail(where + ": no component \"" + o.type + "\" there");
    const std::string at = o.path.empty() ? path : JoinPath(path, o.path);  // the root itself: "coin", not "coin/"
    // The scope is that of the file that places the instance, so a "#id" in an override is looked
    // up there and not in the prefab.
    bindings_.push_back({c, &o.fields, &scope, WhereComponent(scope.file, at, o.type)});
  }
  return true;
}

bool HierarchyBuilder::RegisterId(const std::string& id, GameObject& go, IdScope& scope, IdScope* inner,
                                  const std::string& path) {
  if (id.empty()) return true;
  // emplace leaves an existing entry alone and reports it, which is how a duplicate id shows.
  if (!scope.objects.emplace(id, &go).second)
    return Fail(WhereObject(scope.file, path) + ": id \"" + id + "\" is used twice in this file");
  if (inner) scope.instances.emplace(id, inner);
  return true;
}

bool HierarchyBuilder::BindAll() {
  // Overrides were recorded after their prefab's own fields, so they land on top.
  for (const Binding& b : bindings_) {
    ReadContext context{b.where,
                        [this, scope = b.scope](std::string_view text, std::string& e) {
                          return Resolve(*scope, text, e);
                        },
                        options_.registries.methods, {}};
    Component* component = b.component;
    if (!JsonReader::Read(*b.fields, context, [component](FieldVisitor& v) { component->Fields(v); }))
      return Fail(context.error);
  }
  return true;
}

// The first character picks the source: "#" looks in the scope, "@" asks the asset database, and
// only other texts reach extraRefs.
Object* HierarchyBuilder::Resolve(IdScope& scope, std::string_view text, std::string& error) {
  if (text.starts_with('#')) return ResolveId(scope, text.substr(1), error);
  if (text.starts_with('@')) {
    if (options_.assets) return options_.assets->ResolveRef(text, error);
    error = "no asset database for \"" + std::string(text) + "\"";
    return nullptr;
  }
  if (options_.extraRefs) return options_.extraRefs(text, error);
  error = "expected a reference \"#id\" or \"@folder/name\", got \"" + std::string(text) + "\"";
  return nullptr;
}

const HierarchyBuilder::IdScope* HierarchyBuilder::WalkInstances(const IdScope& scope, std::string_view& ids,
                                                                  std::string& walked, std::string& error) const {
  const IdScope* within = &scope;
  // For "a.b.c" the first pass enters a and leaves "b.c", the second enters b and leaves "c",
  // which has no dot and ends the loop. By then walked is "a.b"; had b been missing, the message
  // would name "#a.b".
  for (size_t dot = ids.find('.'); dot != std::string_view::npos; dot = ids.find('.')) {
    const std::string_view id = ids.substr(0, dot);
    walked += (walked.empty() ? "" : ".") + std::string(id);
    auto inner = within->instances.find(id);
    if (inner == within->instances.end()) {
      error = "\"#" + walked + "\" is not a prefab instance";
      return nullptr;
    }
    within = inner->second;
    ids = ids.substr(dot + 1);
  }
  return within;
}

Object* HierarchyBuilder::ResolveId(IdScope& scope, std::string_view text, std::string& error) const {
  const size_t slash = text.find('/');
  // Without a slash this takes the whole text. In "a.coin/Light[1]" it takes "a.coin", so the walk
  // sees only the ids, and the type is parsed further down.
  std::string_view ids = text.substr(0, slash);
  std::string walked;  // the instance ids passed, for messages
  const IdScope* within = WalkInstances(scope, ids, walked, error);
  if (!within) return nullptr;
  auto found = within->objects.find(ids);
  if (found == within->objects.end()) {
    error = "no object with id \"" + std::string(ids) + "\"" + (walked.empty() ? "" : " in \"#" + walked + "\"");
    return nullptr;
  }
  // An id alone means the object itself; with a type after the slash the result is one of its
  // components.
  if (slash == std::string_view::npos) return found->second;
  std::string type;
  int index = 0;
  if (!ParseTypeIndex(text.substr(slash + 1), type, index)) {
    error = "expected \"#id/Type\" or \"#id/Type[n]\", got \"#" + std::string(text) + "\"";
    return nullptr;
  }
  Component* c = NthComponent(*found->second, type, index);
  if (!c) error = "object \"#" + std::string(text.substr(0, slash)) + "\" has no component \"" + std::string(type) +
                  "\"" + (index > 0 ? " number " + std::to_string(index) : "");
  return c;
}

}  // namespace engine::data
