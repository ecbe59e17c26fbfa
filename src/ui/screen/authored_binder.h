#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/screen/widget_access.h"

namespace cindervale::ui {

/// The `T` on a node, or the node itself when `T` is `Node`. Null for null.
template <class T>
T* PartOf(Node* node) {
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node ? node->Get<T>() : nullptr;
  }
}

/// Plain lookups, for after the bind. `path` is a direct child's name, or names joined by '/'.
template <class T = Node>
T* FindAuthoredPath(NodeRef root, std::string_view path) {
  return PartOf<T>(root ? root->Find(path) : nullptr);
}
/// On the first node of that name beneath `root`, depth first.
template <class T = Node>
T* FindAuthoredComponent(NodeRef root, std::string_view name) {
  return PartOf<T>(root ? root->FindDescendant(name) : nullptr);
}

/// Looks widgets up by name beneath one node of an authored canvas. Whatever is missing comes back as null and is noted
/// (`DocumentFidelityUI::UnboundNames`), so the game tolerates a gap and a test still finds it.
class AuthoredBinder {
 public:
  /// Without a list nothing is noted.
  AuthoredBinder(NodeRef root, std::vector<std::string>* unbound) : _root(root.Get()), _unbound(unbound) {}

  /// False when the node itself is missing. Every lookup then answers null.
  explicit operator bool() const { return _root != nullptr; }
  Node* Root() const { return _root; }

  /// The same place, for what a canvas may rightly lack, such as the first of two alternative names.
  AuthoredBinder Optional() const { return {_root, nullptr}; }
  /// A binder for a node found as by `Find`, as by `Below`, or in any other way.
  AuthoredBinder At(std::string_view path) const { return For(Find(path)); }
  AuthoredBinder AtDescendant(std::string_view name) const { return For(Below(name)); }
  AuthoredBinder For(NodeRef node) const { return {node, _unbound}; }

  /// On the node itself.
  template <class T>
  T* Get() const {
    return Noted(PartOf<T>(_root), ".");
  }
  /// On a direct child, or at a path of direct children.
  template <class T = Node>
  T* Find(std::string_view path) const {
    return Noted(FindAuthoredPath<T>(_root, path), path);
  }
  /// On the first descendant of that name, depth first.
  template <class T = Node>
  T* Below(std::string_view name) const {
    return Noted(FindAuthoredComponent<T>(_root, name), name);
  }
  /// As `FindLabel`.
  TextLabel* Label() const { return Noted(FindLabel(_root), "Label"); }

  /// Find a button, as by `Find` or `Below`, and give it to `BindRuntimeClick`.
  Button* Click(std::string_view path, ClickAction action) const;
  Button* ClickBelow(std::string_view name, ClickAction action) const;

  /// Notes `what` as missing here if `found` is null.
  template <class T>
  T* Noted(T* found, std::string_view what) const {
    if (!found) NoteMissing(what);
    return found;
  }

 private:
  void NoteMissing(std::string_view what) const;

  Node* _root;
  std::vector<std::string>* _unbound;
};

}  // namespace cindervale::ui
