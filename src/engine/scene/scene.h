#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace cindervale::engine {

/// The one tree of nodes. It exists while a `Runtime` does.
class Scene {
 public:
  /// The unnamed parent of the top-level nodes. It cannot be moved, switched off or given components.
  static Node& Root();
  /// A second root that is never active, where templates rest and trees are put together unseen.
  static Node& Backstage();

  /// The first component of the type on an active node, woken or not. It walks the tree: not for every frame.
  template <class T>
  static T* Find() {
    return Root().GetInChildren<T>();
  }

  /// Adds the children of a scene file's root at the top of the scene and wakes them together. `edit` sees that root
  /// first, while everything still sleeps. Throws `FormatError` for a missing or malformed file. A wake that fails
  /// here, when none has failed before, is not logged but kept as `FirstWakeFailure` for the caller to raise and
  /// report; every other is logged.
  static void Load(std::string_view path, const std::function<void(Node&)>& edit = {});

  static int CountNodes();
  /// What the first component whose wake threw had to say.
  static const std::optional<std::string>& FirstWakeFailure();

 private:
  friend class Component;
  friend class Node;
  friend class Runtime;

  static void Open();
  /// Disables and destroys everything.
  static void Close();
  static void Pause(bool paused);
  static void Focus(bool focused);
  static void Quit();
  static void Broadcast(const std::function<void(Component&)>& call);

  static void ReportFailedWake();
  static void DestroyLater(Node& node);
  static void DestroyLater(Component& component);
  static void DestroyDoomed();
  static void DestroyNow(Node& node);
  static void DestroyNow(Component& component);
};

}  // namespace cindervale::engine
