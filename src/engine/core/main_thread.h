#pragma once

#include <functional>

namespace cindervale::engine {

/// The way back from another thread to the one that runs the frames.
class MainThread {
 public:
  /// From any thread. The work runs early in the next frame, in the order posted; what is left at shutdown is dropped.
  static void Post(std::function<void()> work);
  static bool IsCurrent();

 private:
  friend class Runtime;

  /// Makes the calling thread the main one and drops what was posted.
  static void Reset();
  static void RunPosted();
};

}  // namespace cindervale::engine
