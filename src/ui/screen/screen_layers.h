#pragma once

#include "engine/canvas/canvas.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// Sorting orders, from back to front. The HUD and the popups share the first.
inline constexpr int ScreenSortingOrder = 100;
inline constexpr int ToastSortingOrder = 32000;
inline constexpr int DragSortingOrder = 32766;
inline constexpr int StageCoverSortingOrder = 32767;

/// Makes the node a layer of its own, whatever its place in the tree. It takes no hits without a `HitTester`.
inline Canvas& RaiseToLayer(Node& node, int sortingOrder) {
  Canvas& canvas = node.GetOrAdd<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(sortingOrder);
  return canvas;
}

}  // namespace cindervale::ui
