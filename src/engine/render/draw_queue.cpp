/*
 * Collects the draws of one pass and sorts them by a composite key. Add sorts meshes into groups
 * of equal look and records an item for each; Flush completes the keys, sorts the items and merges
 * neighbours of one group into a single draw.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>

namespace cindervale::engine {

void DrawQueue::Clear() {
  _groups.clear();
  _items.clear();
  _instances.clear();
  _batches.clear();
}

int DrawQueue::GroupOf(const MeshLook& look) {
  // From the back, because things that look alike tend to come in a row.
  for (int group = static_cast<int>(_groups.size()) - 1; group >= 0; --group) {
    if (_groups[group].look == look) return group;
  }
  _groups.push_back({look, Infinity});
  return static_cast<int>(_groups.size()) - 1;
}

void DrawQueue::Add(const MeshLook& look, const DrawInstance& instance, double depth, int sortingOrder) {
  const RenderState& state = look.material->State();
  const int group = GroupOf(look);
  _groups[group].nearest = std::min(_groups[group].nearest, depth);

  Item item{false, 0, state.queue, {}, depth, static_cast<int>(_instances.size()), group};
  if (state.queue > RenderQueue::LastOpaque) {
    item.transparent = true;
    item.sortingOrder = sortingOrder;
    item.depth = -depth;
    // A cluster outranks depth in the key, so these stay together by material and look.
    // Depth-sorted ones keep the empty cluster and compare by depth alone.
    if (!state.depthSorted) item.cluster = {look.material->Serial(), group};
  }
  _items.push_back(item);
  _instances.push_back(instance);
}

void DrawQueue::Add(const CanvasBatch& batch, double depth, int sortingOrder) {
  // NaN compares false with everything and would break the ordering that the sort relies on.
  if (std::isnan(depth)) return;
  _items.push_back(
      {true, sortingOrder, RenderQueue::Transparent, {}, -depth, static_cast<int>(_batches.size()), NoGroup});
  _batches.push_back(batch);
}

void DrawQueue::Flush(std::vector<DrawInstance>& instances, std::vector<DrawList::SceneDraw>& draws) {
  // Opaque clusters wait until now because a group's nearest depth is known only after the last
  // Add.
  for (Item& item : _items) {
    if (!item.transparent) item.cluster = {_groups[item.group].nearest, item.group};
  }
  std::ranges::sort(_items, {}, &Item::Key);

  int openGroup = NoGroup;
  for (const Item& item : _items) {
    if (item.group == NoGroup) {
      draws.emplace_back(_batches[item.index]);
    } else {
      const MeshLook& look = _groups[item.group].look;
      // Instanced items in the group order A, A, B, A give three draws of 2, 1 and 1 instances. A
      // canvas batch in between also ends a run.
      if (item.group != openGroup || !look.material->IsInstanced()) {
        draws.emplace_back(MeshDraw{look, static_cast<int>(instances.size()), 0});
      }
      ++std::get<MeshDraw>(draws.back()).instanceCount;
      instances.push_back(_instances[item.index]);
    }
    openGroup = item.group;
  }
}

}  // namespace cindervale::engine
