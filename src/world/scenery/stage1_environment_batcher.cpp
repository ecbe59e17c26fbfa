/*
 * Takes eligible mesh renderers over from the scene, groups them by look, and each frame submits
 * the world matrices of the active ones group by group. Every source is held switched off while it
 * is in a group, and leaving the groups means being switched on again. Render regroups by itself
 * when a source has vanished or changed its material; nodes added later are noticed only through a
 * rebuild.
 */
#include "world/scenery/stage1_environment_batcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "world/scenery/scenery_layout.h"

namespace cindervale::world {
namespace {

constexpr std::array BatchedRoots{SceneryLayout::SegmentsRootName, SceneryLayout::CloudsRootName,
                                  SceneryLayout::BossHabitatRootName, SceneryLayout::ChallengeTowerRootName};

// A renderer that is already off is left alone, since giving it back would switch it on.
bool IsEligible(const MeshRenderer& renderer) {
  return renderer.IsEnabled() && IsPlainOpaqueMesh(renderer) && renderer.GetMaterial()->IsInstanced();
}

}  // namespace

void Stage1EnvironmentBatcher::Rebuild(Node* root) {
  _disabledAfterFailure = false;
  RebuildInternal(root);
}

void Stage1EnvironmentBatcher::RestoreSources() {
  // The groups are emptied before the loop, so a second call finds nothing to give back.
  for (const BatchGroup& group : std::exchange(_groups, {})) {
    for (const auto& source : group.sources) {
      if (source) source->SetEnabled(true);
    }
  }
  _lastActiveInstanceCount = _lastSubmittedDrawCount = 0;
}

void Stage1EnvironmentBatcher::Restore() { Rebuild(nullptr); }

int Stage1EnvironmentBatcher::RegisteredRendererCount() const {
  int count = 0;
  for (const BatchGroup& group : _groups) count += std::ssize(group.sources);
  return count;
}

void Stage1EnvironmentBatcher::RebuildInternal(Node* root) {
  // This must come first: renderers still switched off by an earlier grouping would fail
  // IsEligible and be lost to the new one.
  RestoreSources();
  _environmentRoot = root;
  if (!root || _disabledAfterFailure) return;

  for (const std::string_view name : BatchedRoots) {
    const Node* branch = root->Find(name);
    if (!branch) continue;
    // Inactive nodes are taken too, so switching a slot's variant needs no regrouping; Draw picks
    // out the active ones each frame.
    for (MeshRenderer* renderer : branch->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
      if (IsEligible(*renderer)) TakeOver(*renderer);
    }
  }
}

void Stage1EnvironmentBatcher::TakeOver(MeshRenderer& renderer) {
  const BatchLook look = BatchLook::Of(renderer);
  auto group = std::ranges::find(_groups, look, &BatchGroup::look);
  if (group == _groups.end()) group = _groups.insert(group, {look, {}});
  group->sources.emplace_back(renderer);
  renderer.SetEnabled(false);
}

void Stage1EnvironmentBatcher::Render() {
  _lastActiveInstanceCount = _lastSubmittedDrawCount = 0;
  // Draw uses its sources without checking them, so vanished ones must be weeded out before it
  // runs.
  if (IsStale()) RebuildInternal(_environmentRoot.Get());
  try {
    for (const BatchGroup& group : _groups) Draw(group);
  } catch (const std::exception& error) {
    DisableWithFallback(error.what());
  }
}

bool Stage1EnvironmentBatcher::IsStale() const {
  for (const BatchGroup& group : _groups) {
    for (const auto& source : group.sources) {
      if (!source || source->GetMaterial() != group.look.material) return true;
    }
  }
  return false;
}

void Stage1EnvironmentBatcher::Draw(const BatchGroup& group) {
  // The buffer is shared by all groups and keeps its capacity, which spares an allocation for each
  // draw.
  _matrices.clear();
  for (const auto& source : group.sources) {
    // Whoever switched it on again would have it drawn twice.
    if (source->IsEnabled()) source->SetEnabled(false);
    const Node& node = source->GetNode();
    if (node.IsActiveInHierarchy()) _matrices.push_back(node.LocalToWorld());
  }

  _lastActiveInstanceCount += std::ssize(_matrices);
  _lastSubmittedDrawCount += group.look.Draw(_matrices);
}

void Stage1EnvironmentBatcher::DisableWithFallback(std::string_view reason) {
  // The flag keeps RebuildInternal from grouping again until Rebuild clears it. With no groups
  // left, later calls of Render draw nothing and cannot fail and warn again.
  _disabledAfterFailure = true;
  RestoreSources();
  Log::Warning("Stage1EnvironmentStreamer: instanced scenery disabled; " + std::string(reason));
}

}  // namespace cindervale::world
