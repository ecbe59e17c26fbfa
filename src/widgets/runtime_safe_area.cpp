/*
 * Pins its rectangle to the screen's safe fraction on waking and enabling, and again in an update
 * that finds the safe area or screen size changed since the last pinning.
 */
#include "widgets/runtime_safe_area.h"

#include "engine/core/application.h"

namespace cindervale::ui {

void RuntimeSafeArea::OnUpdate() {
  const Screen& screen = Screen::Current();
  if (screen.SafeArea() != _lastSafeArea || screen.Size() != _lastScreenSize) Apply();
}

void RuntimeSafeArea::Apply() {
  const Screen& screen = Screen::Current();
  if (SuspendEditorUpdates || screen.width <= 0 || screen.height <= 0) return;

  GetRect().Pin(screen.safeFraction.min, screen.safeFraction.max);
  _lastSafeArea = screen.SafeArea();
  _lastScreenSize = screen.Size();
}

}  // namespace cindervale::ui
