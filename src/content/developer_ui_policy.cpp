/*
 * Finds developer nodes by name and switches them off in two passes, first collecting pointers and
 * then deactivating.
 */
#include "content/developer_ui_policy.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace cindervale::content {
namespace {

constexpr std::string_view DeveloperObjectNames[] = {"DeveloperFpsButton", "DeveloperFpsText", "Popup_Cheat",
                                                     "Popup_CheatReset", "DeveloperCheatSceneContent"};

// The walk goes on beneath a match, so a developer node inside another one gets its own
// deactivation.
void CollectDeveloperNodes(Node& node, std::vector<Node*>& found) {
  if (DeveloperUiPolicy::IsDeveloperObjectName(node.Name())) found.push_back(&node);
  for (Node* child : node.Children()) CollectDeveloperNodes(*child, found);
}

}  // namespace

bool DeveloperUiPolicy::IsDeveloperObjectName(std::string_view name) {
  // Names are compared whole, so "Popup_Cheat" does not cover "Popup_CheatReset" and both need an
  // entry.
  return std::ranges::count(DeveloperObjectNames, name) > 0;
}

void DeveloperUiPolicy::SuppressInHierarchy(Node* root) {
  if (!root) return;
  // Deactivating runs callbacks that may rearrange the tree, so the walk ends first.
  std::vector<Node*> found;
  CollectDeveloperNodes(*root, found);
  for (Node* node : found) node->SetActive(false);
}

}  // namespace cindervale::content
