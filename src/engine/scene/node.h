#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace cindervale::engine {

/// Whether a search also looks at what is inactive in the hierarchy.
enum class Search : int { ActiveOnly, IncludeInactive };

/// A named place in the scene tree, with a transform, ordered children and components, all of which it owns.
/// Pointers and references to nodes and components hold until the end of the frame; keep a `Handle` for longer.
class Node final : public Object {
 public:
  /// A new active node at the top of the scene.
  static Node& Create(std::string name);
  /// A new active node as the last child. Pass false to add components that must not wake yet.
  Node& CreateChild(std::string name, bool active = true);
  /// A deep copy of the local poses and described fields, as the last child of `parent` (null: at the top).
  /// References into the original become references into the copy; resources are shared. It wakes once it is whole.
  Node& Clone(Node* parent) const;
  /// Removes the node and all beneath it at the end of the frame. Until then it is there like any other.
  void Destroy();
  void DestroyChildren();
  /// Whether `Destroy` was called on this node itself.
  bool IsDoomed() const { return _doomed; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the top down, joined by '/'.
  std::string Path() const;

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  /// Null at the top of the scene.
  Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  /// Becomes the last child of `parent` (null: the top of the scene), keeping its local pose.
  void SetParent(Node* parent);
  /// Invalid once a child is added, moved or removed.
  std::span<Node* const> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void MoveToLast() { SetSiblingIndex(_parent->ChildCount()); }
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  /// Follows child names joined by '/' (".." goes up, "." stays), active or not. Null when there is no such node.
  Node* Find(std::string_view path) const;
  /// The first node of that name beneath this one, depth first, active or not.
  Node* FindDescendant(std::string_view name) const;

  const Vec3& LocalPosition() const { return _localPosition; }
  const Quat& LocalRotation() const { return _localRotation; }
  const Vec3& LocalScale() const { return _localScale; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalScale(double scale) { SetLocalScale(Vec3(scale)); }

  const Mat4& LocalToWorld() const { return World().matrix; }
  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  const Quat& Rotation() const { return World().rotation; }
  /// The product of the scales from the top down; only approximate beneath a rotated, unevenly scaled parent.
  const Vec3& WorldScale() const { return World().scale; }
  Vec3 Forward() const { return Rotation() * AxisForward; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  Vec3 ToWorld(const Vec3& localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
  Vec3 ToLocal(const Vec3& worldPoint) const;

  /// On a node that is active in the hierarchy, the component has woken and is enabled by the time this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    Component::Factory factory = nullptr;
    if constexpr (std::is_default_constructible_v<T>) factory = &MakeComponent<T>;
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), factory));
  }
  Component& Add(Component::Factory factory) { return Attach(factory(), factory); }

  /// The first component that is a `T`, which may be any base class or interface; null without one.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  /// On this node or the nearest ancestor that has one, active or not.
  template <class T>
  T* GetInParents() const {
    for (const Node* node = this; node; node = node->_parent) {
      if (T* match = node->Get<T>()) return match;
    }
    return nullptr;
  }

  /// On this node or beneath it, depth first.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    if (search == Search::ActiveOnly && !_activeInHierarchy) return nullptr;
    if (T* match = Get<T>()) return match;
    for (const Node* child : _children) {
      if (T* match = child->GetInChildren<T>(search)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    Collect(search, found);
    return found;
  }

  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  /// Stamps from one rising counter, for caches. The first moves when the node's own pose, activity, parent, children
  /// or components change; the second when that happens to it or to anything beneath it.
  std::uint64_t ChangeStamp() const { return _changeStamp; }
  std::uint64_t SubtreeStamp() const { return _subtreeStamp; }
  /// Moves only when a component is added, removed, enabled or disabled.
  std::uint64_t ComponentStamp() const { return _componentStamp; }
  /// Moves the first two stamps, for a component whose own change matters to such a cache.
  void MarkChanged();

 private:
  friend class Component;
  friend class Scene;
  friend class TemplateBuilder;

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = NoRotation;
    Vec3 scale{1};
  };

  Node(std::string name, Node* parent, bool active);
  ~Node();

  Component& Attach(std::unique_ptr<Component> component, Component::Factory factory);
  void Detach();
  void RefreshActivity();
  void SpreadActivity();
  void ComponentsChanged();
  void PoseChanged();
  void InvalidateWorld();
  void ComputeWorld() const;
  const WorldPose& World() const {
    if (!_worldValid) ComputeWorld();
    return _world;
  }

  template <class T>
  void Collect(Search search, std::vector<T*>& found) const {
    if (search == Search::ActiveOnly && !_activeInHierarchy) return;
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Node* child : _children) child->Collect(search, found);
  }

  std::string _name;
  /// Null only for the scene's hidden roots.
  Node* _parent;
  std::vector<Node*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _localPosition{};
  Quat _localRotation = NoRotation;
  Vec3 _localScale{1};
  mutable WorldPose _world;
  std::uint64_t _changeStamp = 0;
  std::uint64_t _subtreeStamp = 0;
  std::uint64_t _componentStamp = 0;
  mutable bool _worldValid = false;
  bool _activeSelf;
  bool _activeInHierarchy;
  bool _doomed = false;
};

}  // namespace cindervale::engine
