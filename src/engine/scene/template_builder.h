#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

/// Puts sleeping trees together, from data or as copies. The whole tree is made before any field is written, so that
/// a field can refer to any node in it.
class TemplateBuilder {
 public:
  /// Backstage. Throws `FormatError` with the member at fault.
  static Node& Build(const JsonReader& json);
  /// As `Build`; null when there is no such file.
  static Node* BuildFile(std::string_view path);
  /// `parent` must be inactive in the hierarchy.
  static Node& Copy(const Node& source, Node& parent);

 private:
  struct Unread {
    Component* component;
    JsonReader fields;
  };

  Node& AddNode(const JsonReader& json, Node& parent);
  void Apply(const JsonReader& json, Node& node);
  void ApplyComponent(std::string_view key, const JsonReader& json, Node& node);
  void AddChild(const JsonReader& json, Node& parent);
  static Node& CopyShape(const Node& source, Node& parent, CloneMap& clones);

  std::vector<Unread> _unread;
  /// The documents that "each" and "repeat" made, which `_unread` points into.
  std::vector<std::shared_ptr<const Json>> _expansions;
};

}  // namespace cindervale::engine
