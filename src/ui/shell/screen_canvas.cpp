/*
 * Finds a ready canvas under a host, or creates or completes one and builds the HUD root inside
 * it. A canvas counts as authored once it has a `SafeArea` child, which BuildHudRoot also creates.
 */
#include "ui/shell/screen_canvas.h"

#include "engine/canvas/event_router.h"
#include "ui/screen/screen_layers.h"
#include "ui/shell/document_fidelity_ui.h"
#include "widgets/runtime_safe_area.h"

namespace cindervale::ui {
namespace {

bool IsAuthoredCanvas(const Node* node) { return node && node->Get<Canvas>() && node->Find("SafeArea"); }

}  // namespace

Node* FindAuthoredCanvasRoot(Node& host) {
  // The name alone is not enough: without a `SafeArea` the search goes on through the other
  // canvases, inactive ones included.
  if (Node* named = host.Find(DocumentFidelityUI::CanvasName); IsAuthoredCanvas(named)) return named;
  for (const Canvas* canvas : host.GetAllInChildren<Canvas>(Search::IncludeInactive)) {
    if (IsAuthoredCanvas(&canvas->GetNode())) return &canvas->GetNode();
  }
  return nullptr;
}

Node& BuildCanvas(Node& host) {
  Node* canvas = host.Find(DocumentFidelityUI::CanvasName);
  // Only a new node gets these settings; an existing one keeps its own and gains below whatever it
  // lacks.
  if (!canvas) {
    canvas = &CanvasRect::Create(std::string(DocumentFidelityUI::CanvasName), host).GetNode();
    canvas->Add<ScreenScaler>(RuntimeResponsiveLobbyLayout::ReferenceSize, 0);
    canvas->Add<Canvas>(CanvasSpace::Overlay, ScreenSortingOrder);
  }
  canvas->GetOrAdd<ScreenScaler>();
  canvas->GetOrAdd<Canvas>();
  canvas->GetOrAdd<HitTester>();
  if (!EventRouter::Current()) Node::Create("EventSystem").Add<EventRouter>();
  return *canvas;
}

CanvasRect& BuildHudRoot(WidgetFactory& widgets, Node& canvas) {
  CanvasRect& safeArea = widgets.Stretch(widgets.CreateRect("SafeArea", canvas));
  safeArea.GetNode().GetOrAdd<RuntimeSafeArea>();
  CanvasRect& hud = widgets.CreateRect("ResponsiveLobbyLayout", safeArea);
  hud.GetNode().GetOrAdd<RuntimeResponsiveLobbyLayout>();
  return hud;
}

}  // namespace cindervale::ui
