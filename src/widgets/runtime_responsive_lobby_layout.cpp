/*
 * Sizes and scales its rectangle to suit its parent. Waking, enabling, reconfiguring, a resize
 * event and a late comparison of the parent's size all end in one apply step, which ignores calls
 * that arrive while it is placing the rectangle.
 */
#include "widgets/runtime_responsive_lobby_layout.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace cindervale::ui {
namespace {

constexpr double ViewportTolerance = 0.1;

}  // namespace

RuntimeResponsiveLobbyLayout::Layout RuntimeResponsiveLobbyLayout::CalculateLayout(const Vec2& viewportSize,
                                                                                   bool fillAvailableHeight) {
  // An empty parent would give a scale of zero and then a division by it, so the plain reference
  // layout stands in.
  if (viewportSize.x <= 0 || viewportSize.y <= 0) return {1, ReferenceSize};

  // A parent of 540 by 1200 gives min(1, 0.5, 0.625) = 0.5; filling then asks for 1080 by 2400,
  // which covers the parent once scaled.
  const double scale = std::min({1.0, viewportSize.x / ReferenceSize.x, viewportSize.y / ReferenceSize.y});
  if (!fillAvailableHeight) return {scale, ReferenceSize};
  return {scale, {viewportSize.x / scale, std::max(ReferenceSize.y, viewportSize.y / scale)}};
}

void RuntimeResponsiveLobbyLayout::Configure(bool fillAvailableHeight) {
  _fillAvailableHeight = fillAvailableHeight;
  Apply();
}

void RuntimeResponsiveLobbyLayout::Describe(Fields& fields) { fields("fillAvailableHeight", _fillAvailableHeight); }

void RuntimeResponsiveLobbyLayout::OnEnable() {
  _resized = GetRect().Resized.Subscribe([this] { Apply(); });
  Apply();
}

// The anchors meet in one point, so a parent that changes size leaves this rectangle's own size
// alone and need not raise its resize event.
void RuntimeResponsiveLobbyLayout::OnLateUpdate() {
  const CanvasRect* viewport = GetRect().Parent();
  if (viewport && Length(viewport->Size() - _lastViewportSize) > ViewportTolerance) Apply();
}

bool RuntimeResponsiveLobbyLayout::IsAuthoredPopupContent() const {
  const Node* safeArea = GetNode().Parent();
  const Node* popup = safeArea ? safeArea->Parent() : nullptr;
  if (!popup || safeArea->Name() != "SafeArea" || !popup->Name().starts_with("Popup_")) return false;

  const auto* screen = GetNode().GetInParents<IAuthoredScreen>();
  return screen && screen->UsesAuthoredHierarchy();
}

void RuntimeResponsiveLobbyLayout::Apply() {
  const CanvasRect* viewport = GetRect().Parent();
  if (SuspendEditorUpdates || _applying || !viewport || IsAuthoredPopupContent()) return;

  // Placing the rectangle resizes it, which would lead back here.
  _applying = true;
  _lastViewportSize = viewport->Size();
  const Layout layout = CalculateLayout(_lastViewportSize, _fillAvailableHeight);
  GetRect().Place({0.5, 0.5}, {0.5, 0.5}, {0, 0}, layout.size);
  GetNode().SetLocalScale({layout.scale, layout.scale, 1});
  _applying = false;
}

}  // namespace cindervale::ui
