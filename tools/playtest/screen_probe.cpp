/*
 * Finds nodes, controls and texts in the live scene by asking what a touch or an eye would meet
 * there. Paths are resolved to candidate nodes by a walk of the tree, and a candidate counts when
 * a hit test at its centre leads back to it. The results hold for the screen as it is now, so
 * callers ask again after each change.
 */
#include "playtest/screen_probe.h"

#include <algorithm>

#include "engine/canvas/canvases.h"
#include "engine/canvas/pointer_events.h"
#include "engine/canvas/text_label.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene.h"

namespace cindervale::playtest {
namespace {

// Adds matches in tree order, a parent ahead of its descendants. Names need not be direct children
// of each other: "Shop/Buy" finds Buy in Shop > Panel > Buy. A node can be added twice when
// ancestors share a name, which does no harm, as the caller stops at the first that is reachable.
void CollectMatches(const Node& ancestor, std::string_view path, std::vector<Node*>& matches) {
  const std::size_t slash = path.find('/');
  for (Node* child : ancestor.Children()) {
    // Skips the whole subtree, since nothing below an inactive node shows.
    if (!child->IsActiveSelf()) continue;
    if (child->Name() == path) matches.push_back(child);
    if (slash != path.npos && child->Name() == path.substr(0, slash)) {
      CollectMatches(*child, path.substr(slash + 1), matches);
    }
    CollectMatches(*child, path, matches);
  }
}

/// A label or an icon takes no hits itself: a touch there reaches it when it goes to the control around it.
bool Reaches(const Graphic* hit, const Node& node) {
  if (!hit) return false;
  const Node& touched = hit->GetNode();
  if (touched.IsWithin(node)) return true;
  const auto* around = node.GetInParents<PressHandler>();
  const auto* own = node.Get<Graphic>();
  // If the node's own graphic takes hits, a touch that landed elsewhere in the same control means
  // that something covers it, so it does not count as reached.
  return around && around == touched.GetInParents<PressHandler>() && !(own && own->IsHitTarget());
}

}  // namespace

Vec2 ReachableCentre(std::string_view path) {
  std::vector<Node*> matches;
  CollectMatches(Scene::Root(), path, matches);

  std::string obstacle = "is hidden or does not exist";
  for (const Node* node : matches) {
    const auto* rect = node->Get<CanvasRect>();
    if (!rect) continue;
    const Vec2 centre = rect->ScreenRect().Center();
    const Graphic* hit = Canvases::HitAt(centre);
    if (Reaches(hit, *node)) return centre;
    // Overwritten by each candidate that fails, so the error tells of the last one tried.
    obstacle = hit ? "is covered by " + hit->GetNode().Path() : "takes no touch at its centre";
  }
  throw ArgumentError(Format("{0} {1}", path, obstacle));
}

std::vector<Vec2> ReachableControls() {
  std::vector<Vec2> centres;
  for (const CanvasRect* rect : Scene::Root().GetAllInChildren<CanvasRect>()) {
    const Node& node = rect->GetNode();
    // A node that handles neither clicks nor drags is left out, even if it handles presses.
    if (!node.Get<ClickHandler>() && !node.Get<DragHandler>()) continue;
    const Vec2 centre = rect->ScreenRect().Center();
    if (Reaches(Canvases::HitAt(centre), node)) centres.push_back(centre);
  }
  return centres;
}

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  for (const TextLabel* label : Scene::Root().GetAllInChildren<TextLabel>()) {
    if (!Canvases::IsVisible(*label)) continue;
    std::string text = label->Layout().PlainText();
    if (!IsBlank(text)) texts.push_back({label->GetNode().Path(), std::move(text)});
  }
  return texts;
}

}  // namespace cindervale::playtest
