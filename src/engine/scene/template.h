#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/node.h"

namespace cindervale::engine {

/// A sleeping tree of nodes to make copies of: a JSON file (docs/data-files.md), a model, or a tree built in code.
class Template {
 public:
  /// Builds the model at a resource path backstage; null when there is none.
  using ModelImporter = Node* (*)(std::string_view path);

  /// Takes the tree backstage, where it stays until the runtime ends.
  explicit Template(Node& root);

  static std::shared_ptr<Template> LoadResource(std::string_view path);
  /// A template written in place of a path.
  static std::shared_ptr<Template> FromJson(const JsonReader& json);
  static void SetModelImporter(ModelImporter importer);

  /// Never active in the hierarchy: search it with `Search::IncludeInactive`.
  Node& Root() const { return *_root; }
  /// A copy as the last child of `parent` (null: at the top of the scene).
  Node& Instantiate(Node* parent) const { return _root->Clone(parent); }

 private:
  Handle<Node> _root;
};

/// The names by which data files ask for components.
class ComponentTypes {
 public:
  template <class T>
  static void Add(std::string name) {
    Add(std::move(name), &MakeComponent<T>);
  }
  static void Add(std::string name, Component::Factory factory);
  /// Null for an unknown name.
  static Component::Factory Find(std::string_view name);
};

}  // namespace cindervale::engine
