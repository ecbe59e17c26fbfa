/*
 * Keeps a tree in which activity, world poses and change stamps depend on the nodes around them.
 * Activity is pushed down at once: a change first corrects the flags of the branch, then notifies
 * the components it reached, sorted by update order. World poses are pulled: a local change only
 * marks the branch invalid, and the next read computes what it needs, parent first. Stamps travel
 * upwards, so a cache can watch a whole branch through one number at its top.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_builder.h"

namespace cindervale::engine {
namespace {

std::uint64_t lastStamp = 0;

struct Affected {
  int order;
  // Breaks ties in update order, as std::sort is not stable: a parent's components come before
  // those of its children.
  std::size_t sequence;
  Component* component;
};

/// The components of the activity changes under way. A callback may start another change, which stacks its own on top.
std::vector<Affected> affected;

// A scale of 0 cannot be undone, so that axis passes through instead of becoming infinite or NaN.
double DivideScale(double scale, double parentScale) { return parentScale == 0 ? scale : scale / parentScale; }

}  // namespace

Node::Node(std::string name, Node* parent, bool active)
    : _name(std::move(name)),
      _parent(parent),
      _activeSelf(active),
      _activeInHierarchy(active && (!parent || parent->_activeInHierarchy)) {
  if (parent) {
    parent->_children.push_back(this);
    parent->MarkChanged();
  }
  MarkChanged();
}

// Leaves the parent's list alone, so a child that is deleted on its own must go through Detach
// first, as in Scene::DestroyNow.
Node::~Node() {
  // Each leaves its list before it goes, so that a destructor never finds a half-destroyed neighbour.
  while (!_children.empty()) {
    Node* child = _children.back();
    _children.pop_back();
    delete child;
  }
  while (!_components.empty()) {
    const auto component = std::move(_components.back());
    _components.pop_back();
    component->StopAllRoutines();
  }
}

Node& Node::Create(std::string name) { return Scene::Root().CreateChild(std::move(name)); }

Node& Node::CreateChild(std::string name, bool active) { return *new Node(std::move(name), this, active); }

// The backstage is inactive, so nothing wakes while the copy is being built; SetParent then moves
// it out and refreshes its activity.
Node& Node::Clone(Node* parent) const {
  Node& copy = TemplateBuilder::Copy(*this, Scene::Backstage());
  copy.SetParent(parent);
  return copy;
}

void Node::Destroy() {
  if (!std::exchange(_doomed, true)) Scene::DestroyLater(*this);
}

void Node::DestroyChildren() {
  for (Node* child : _children) child->Destroy();
}

std::string Node::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  MarkChanged();
  RefreshActivity();
}

void Node::RefreshActivity() {
  // Every flag is right before the first callback runs.
  const std::size_t first = affected.size();
  SpreadActivity();
  const std::size_t end = affected.size();

  std::sort(affected.begin() + static_cast<std::ptrdiff_t>(first), affected.end(), [](const auto& a, const auto& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  // Uses indices because a callback that starts another change appends to this vector and may
  // reallocate it. If this change holds entries 0 to 2, the nested one starts at 3 and shrinks the
  // list back to 3 when done.
  for (std::size_t i = first; i < end; ++i) affected[i].component->CatchUp();
  affected.resize(first);
}

void Node::SpreadActivity() {
  const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  // An unchanged flag ends the descent, since what lies beneath already agrees with it.
  // Scene::Load relies on this: it lowers the root's flag alone, so nodes that were already awake
  // are skipped when the root is refreshed.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  for (const auto& component : _components) {
    affected.push_back({component->UpdateOrder(), affected.size(), component.get()});
  }
  for (Node* child : _children) child->SpreadActivity();
}

void Node::SetParent(Node* parent) {
  if (!parent) parent = &Scene::Root();
  if (parent == _parent) return;
  if (parent->IsWithin(*this)) throw ArgumentError("\"" + Path() + "\" cannot become a child of itself.");

  // Detach stamps the old ancestors while _parent still leads to them. Activity is refreshed last
  // because it runs callbacks, which must find the tree in its new shape.
  Detach();
  _parent = parent;
  parent->_children.push_back(this);
  parent->MarkChanged();
  PoseChanged();
  RefreshActivity();
}

void Node::Detach() {
  std::erase(_parent->_children, this);
  _parent->MarkChanged();
}

void Node::SetSiblingIndex(int index) {
  // With 3 children, MoveToLast passes 3, which becomes 2; once the node is detached, 2 is the end
  // of the remaining list.
  index = std::clamp(index, 0, _parent->ChildCount() - 1);
  if (_parent->_children[index] == this) return;
  Detach();
  _parent->_children.insert(_parent->_children.begin() + index, this);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const auto onward = [&](Node* next) {
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
  };

  if (name == ".") return onward(const_cast<Node*>(this));
  if (name == "..") return onward(Parent());
  for (Node* child : _children) {
    if (child->_name != name) continue;
    // Siblings may share a name, so a dead end tries the next match: "a/b" finds the "b" of a
    // second "a" if the first has none.
    if (Node* found = onward(child)) return found;
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
  for (Node* child : _children) {
    if (child->_name == name) return child;
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void Node::SetLocalPosition(const Vec3& position) {
  if (std::exchange(_localPosition, position) != position) PoseChanged();
}

void Node::SetLocalRotation(const Quat& rotation) {
  if (std::exchange(_localRotation, rotation) != rotation) PoseChanged();
}

void Node::SetLocalScale(const Vec3& scale) {
  if (std::exchange(_localScale, scale) != scale) PoseChanged();
}

void Node::SetPosition(const Vec3& position) { SetLocalPosition(_parent->ToLocal(position)); }

void Node::SetRotation(const Quat& rotation) { SetLocalRotation(Inverse(_parent->Rotation()) * rotation); }

// Undoes the poses from the top down, each by position, rotation, then scale. Beneath an unrotated
// parent at x = 10 with scale 2, world x = 14 becomes 4, then 2.
Vec3 Node::ToLocal(const Vec3& worldPoint) const {
  if (!_parent) return worldPoint;
  const Vec3 moved = _parent->ToLocal(worldPoint) - _localPosition;
  // Most parents only group their children.
  if (_localRotation == NoRotation && _localScale == Vec3(1)) return moved;
  const Vec3 scaled = Inverse(_localRotation) * moved;
  return {DivideScale(scaled.x, _localScale.x), DivideScale(scaled.y, _localScale.y),
          DivideScale(scaled.z, _localScale.z)};
}

void Node::ComponentsChanged() {
  MarkChanged();
  _componentStamp = _changeStamp;
}

void Node::PoseChanged() {
  InvalidateWorld();
  MarkChanged();
}

void Node::InvalidateWorld() {
  // A valid child implies a valid parent, so there is nothing to do beneath an invalid node.
  if (!std::exchange(_worldValid, false)) return;
  for (Node* child : _children) child->InvalidateWorld();
}

void Node::ComputeWorld() const {
  if (_parent) {
    // Reading the parent's pose validates it first, which keeps the rule that InvalidateWorld
    // depends on.
    const WorldPose& outer = _parent->World();
    _world = {outer.matrix * Compose(_localPosition, _localRotation, _localScale), outer.rotation * _localRotation,
              outer.scale * _localScale};
  }
  _worldValid = true;
}

void Node::MarkChanged() {
  _changeStamp = ++lastStamp;
  // Ancestors take the new number as their subtree stamp only; their own change stamp stays.
  for (Node* node = this; node; node = node->_parent) node->_subtreeStamp = _changeStamp;
}

Component& Node::Attach(std::unique_ptr<Component> component, Component::Factory factory) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  added._factory = factory;
  ComponentsChanged();
  // Comes last, so that callbacks find the component listed, linked to its node and stamped. The
  // reference survives further additions, since the vector moves only the owning pointers.
  added.CatchUp();
  return added;
}

}  // namespace cindervale::engine
