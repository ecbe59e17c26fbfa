#pragma once

namespace cindervale::engine {

class Component;

/// Calls start, update and late update on the running components: by update order, then in the order they were enabled.
class UpdateSchedule {
 public:
  /// The component joins when the walk under way is over.
  static void Add(Component& component);
  static void Update();
  static void LateUpdate();
  static void Clear();

 private:
  static void AdmitNewcomers();
};

}  // namespace cindervale::engine
