#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace cindervale::engine {

class Fields;
class Node;

/// A behaviour on a node. Derive from it and override the callbacks you need; the constructor runs before the
/// component has its node. What a callback throws is logged and the frame goes on, but a component whose wake threw
/// gets nothing further.
class Component : public Object {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  virtual ~Component() = default;

  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  /// Removes the component from its node at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait. On an inactive node it logs an error and starts nothing.
  RoutineId StartRoutine(Routine routine);
  /// Stops this component's routines and no others.
  void StopAllRoutines();

  /// Lists what data files may set and what a clone inherits (see "engine/scene/fields.h").
  virtual void Describe(Fields&) {}
  /// Lower runs earlier, in wake, start, update and late update alike. It must not change.
  virtual int UpdateOrder() const { return 0; }

 protected:
  /// After a data file or a clone has written the described fields, before wake.
  virtual void OnLoaded() {}
  /// Once, when the node is first active in the hierarchy, enabled or not.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  /// An override must not call these two: reaching them is how a component is found to need no such call.
  virtual void OnUpdate() { _wantsUpdate = false; }
  virtual void OnLateUpdate() { _wantsLateUpdate = false; }
  virtual void OnDisable() {}
  /// Only if it woke.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  /// Before any component is disabled or destroyed for the shutdown.
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Scene;
  friend class TemplateBuilder;
  friend class UpdateSchedule;

  /// Runs whichever of wake, enable and disable is owed. Callbacks may change what is owed; each step looks afresh.
  void CatchUp();
  void Retire();

  Node* _node = nullptr;
  /// Empty for a type that cannot be made without arguments; clones leave those out.
  Factory _factory = nullptr;
  bool _enabled = true;
  bool _woken = false;
  bool _running = false;
  bool _started = false;
  bool _finished = false;
  bool _ownsRoutines = false;
  bool _scheduled = false;
  bool _wantsUpdate = true;
  bool _wantsLateUpdate = true;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace cindervale::engine
