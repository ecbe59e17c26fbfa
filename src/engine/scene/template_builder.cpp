/*
 * Builds node trees in passes: the JSON is walked to make nodes and components while component
 * fields wait in `_unread`, then those fields are read, then the components are told that they are
 * loaded. A "template" member first copies that template's tree, and the other members are applied
 * on top of the copy. Copying keeps the same order: shape, then fields through a map from
 * originals to clones, then the loaded calls.
 */
#include "engine/scene/template_builder.h"

#include <algorithm>
#include <charconv>

#include "engine/core/errors.h"
#include "engine/scene/repetition.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace cindervale::engine {
namespace {

/// Marks a file as being built, to catch one that comes to include itself.
class OpenFile {
 public:
  explicit OpenFile(std::string_view path) {
    // Throwing before the push matters: a constructor that throws runs no destructor, so the entry
    // of the build still under way stays on the stack.
    if (std::ranges::find(_paths, path) != _paths.end()) {
      throw FormatError(std::string(path) + ".json: the template includes itself");
    }
    // Only a view is kept, so the text behind `path` must outlive this object.
    _paths.push_back(path);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { _paths.pop_back(); }

 private:
  static inline std::vector<std::string_view> _paths;
};

/// "Outline" is the node's first outline, "Outline#2" its second.
std::pair<std::string_view, int> SplitComponentKey(std::string_view key) {
  const std::size_t mark = key.find('#');
  int ordinal = 1;
  // Without a mark, or when no number can be read after it, the ordinal stays 1.
  if (mark != std::string_view::npos) std::from_chars(key.data() + mark + 1, key.data() + key.size(), ordinal);
  return {key.substr(0, mark), ordinal};
}

}  // namespace

Node& TemplateBuilder::Build(const JsonReader& json) {
  TemplateBuilder builder;
  Node& root = builder.AddNode(json, Scene::Backstage());
  for (const auto& [component, values] : builder._unread) {
    Fields fields = Fields::Of(*component);
    fields("enabled", component->_enabled).Read(values, {&component->GetNode(), &root});
    component->GetNode().ComponentsChanged();
  }
  // A loop of its own, so that a component can rely on the fields of the others being read. One
  // that came from a base template and has entries here gets this call again, after the one in
  // `Copy`.
  for (const Unread& read : builder._unread) read.component->OnLoaded();
  return root;
}

Node* TemplateBuilder::BuildFile(std::string_view path) {
  const OpenFile open(path);
  Node* root = nullptr;
  Resources::ReadJson(path, [&](const JsonReader& json) { root = &Build(json); });
  // An unnamed root takes the last part of its path: "Units/Tank" gives "Tank". Without a slash,
  // `npos + 1` wraps to 0 and the whole path is used.
  if (root && root->Name().empty()) root->SetName(std::string(path.substr(path.rfind('/') + 1)));
  return root;
}

Node& TemplateBuilder::AddNode(const JsonReader& json, Node& parent) {
  Node* node = nullptr;
  if (const auto path = json.Find("template")) {
    const auto base = Resources::Find<Template>(path->String());
    if (!base) path->Fail("there is no template \"" + path->String() + "\"");
    node = &Copy(base->Root(), parent);
  } else {
    node = &parent.CreateChild("");
  }
  Apply(json, *node);
  return *node;
}

void TemplateBuilder::Apply(const JsonReader& json, Node& node) {
  for (const auto& [member, value] : json.Members()) {
    if (member == "name") {
      node.SetName(value.String());
    } else if (member == "active") {
      node.SetActive(value.Bool());
    } else if (member == "position") {
      node.SetLocalPosition(ReadValue<Vec3>(value));
    } else if (member == "rotation") {
      node.SetLocalRotation(ReadValue<Quat>(value));
    } else if (member == "scale") {
      node.SetLocalScale(ReadValue<Vec3>(value));
    } else if (member == "index") {
      // Counts among the siblings that exist by now; children listed later in the parent are not
      // made yet.
      node.SetSiblingIndex(value.Int());
    } else if (member == "components") {
      for (const auto& [key, fields] : value.Members()) ApplyComponent(key, fields, node);
    } else if (member == "children") {
      for (const JsonReader& child : value.Items()) AddChild(child, node);
    } else if (member == "overrides") {
      for (const auto& [path, changes] : value.Members()) {
        Node* target = node.Find(path);
        // A path may only lead to a node inside this one, so overrides cannot reach into the
        // surrounding tree.
        if (!target || !target->IsWithin(node)) changes.Fail("there is no such node");
        Apply(changes, *target);
      }
    } else if (member != "template") {
      value.Fail("unknown member");
    }
  }
}

void TemplateBuilder::ApplyComponent(std::string_view key, const JsonReader& json, Node& node) {
  auto [type, ordinal] = SplitComponentKey(key);
  const Component::Factory factory = ComponentTypes::Find(type);
  if (!factory) json.Fail("unknown component type");

  // Counts down over the components made by the same factory. For "Outline#2" the first match
  // leaves 1 and the second reaches 0 and is reused; if there is only one, the loop runs out and a
  // new component is added. This is how an override reaches a component copied from a base
  // template.
  for (const auto& existing : node.Components()) {
    if (existing->_factory == factory && --ordinal == 0) return _unread.push_back({existing.get(), json});
  }
  _unread.push_back({&node.Add(factory), json});
}

void TemplateBuilder::AddChild(const JsonReader& json, Node& parent) {
  if (!IsRepeated(json)) {
    AddNode(json, parent);
    return;
  }
  for (const auto& expansion : ExpandRepetition(json)) {
    _expansions.push_back(expansion);
    AddNode(json.WithValue(*expansion), parent);
  }
}

Node& TemplateBuilder::Copy(const Node& source, Node& parent) {
  CloneMap clones;
  Node& copy = CopyShape(source, parent, clones);
  for (Component* original : source.GetAllInChildren<Component>(Search::IncludeInactive)) {
    // `CopyShape` makes no clone of a component without a factory, so `at` would throw for it.
    if (!original->_factory) continue;
    Fields::Of(*static_cast<Component*>(clones.at(original))).CopyFrom(Fields::Of(*original), clones);
  }
  for (Component* component : copy.GetAllInChildren<Component>(Search::IncludeInactive)) component->OnLoaded();
  return copy;
}

Node& TemplateBuilder::CopyShape(const Node& source, Node& parent, CloneMap& clones) {
  Node& copy = parent.CreateChild(source.Name(), source.IsActiveSelf());
  copy._localPosition = source._localPosition;
  copy._localRotation = source._localRotation;
  copy._localScale = source._localScale;
  // Nodes are entered as well as components, and the map is complete before `CopyFrom` first uses
  // it.
  clones.emplace(&source, &copy);

  for (const auto& original : source.Components()) {
    if (!original->_factory) continue;
    Component& component = copy.Add(original->_factory);
    component._enabled = original->_enabled;
    clones.emplace(original.get(), &component);
  }
  for (const Node* child : source.Children()) CopyShape(*child, copy, clones);
  return copy;
}

}  // namespace cindervale::engine
