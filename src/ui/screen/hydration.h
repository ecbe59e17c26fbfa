#pragma once

#include <string_view>
#include <unordered_set>

#include "ui/screen/node_ref.h"

namespace cindervale::ui {

/// While an authored canvas is being bound, code that would make a node takes over the authored one of that name and
/// leaves its values alone. At any other time nodes are always new.
class Hydration {
 public:
  /// Hydrates while it lives.
  class Scope {
   public:
    explicit Scope(Hydration& hydration) : _hydration(hydration) { _hydration._hydratingAuthoredHierarchy = true; }
    Scope(const Scope&) = delete;
    ~Scope() { _hydration = {}; }

   private:
    Hydration& _hydration;
  };

  /// While one lives, the words of authored labels are written after all, though not their style.
  class RuntimeOwnedScope {
   public:
    explicit RuntimeOwnedScope(Hydration& hydration) : _depth(++hydration._runtimeOwnedCreationScopeDepth) {}
    RuntimeOwnedScope(const RuntimeOwnedScope&) = delete;
    ~RuntimeOwnedScope() { --_depth; }

   private:
    int& _depth;
  };

  /// An authored node is taken over once; a second request for its name gets its next namesake, or a new node.
  CanvasRect& GetOrCreateRect(std::string_view name, Node& parent);
  bool ShouldPreserveAuthoredValue(NodeRef node) const;
  bool CanMutateAuthoredHierarchy() const { return _runtimeOwnedCreationScopeDepth > 0; }

 private:
  bool _hydratingAuthoredHierarchy = false;
  std::unordered_set<ObjectId> _claimedAuthoredObjects;
  std::unordered_set<ObjectId> _createdWhileHydrating;
  int _runtimeOwnedCreationScopeDepth = 0;
};

}  // namespace cindervale::ui
