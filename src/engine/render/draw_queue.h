#pragma once

#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"

namespace cindervale::engine {

/// Puts the things of one pass in order and joins neighbours that look alike into instanced draws.
/// Opaque things are grouped by look and go from near to far; transparent ones follow, from far to near.
class DrawQueue {
 public:
  void Clear();
  void Add(const MeshLook& look, const DrawInstance& instance, double depth, int sortingOrder);
  /// Batches of equal order and depth keep the order they came in.
  void Add(const CanvasBatch& batch, double depth, int sortingOrder);

  /// Appends the instances in drawing order, and the draws that use them.
  void Flush(std::vector<DrawInstance>& instances, std::vector<DrawList::SceneDraw>& draws);

 private:
  static constexpr int NoGroup = -1;

  struct Group {
    MeshLook look;
    double nearest;
  };

  struct Item {
    bool transparent;
    int sortingOrder;
    int queue;
    /// Keeps a group together, where it is to be kept together.
    std::pair<double, int> cluster;
    /// Negative for transparent things.
    double depth;
    /// Into the instances or, without a group, the batches.
    int index;
    int group;

    auto Key() const { return std::tie(transparent, sortingOrder, queue, cluster, depth, index); }
  };

  int GroupOf(const MeshLook& look);

  std::vector<Group> _groups;
  std::vector<Item> _items;
  std::vector<DrawInstance> _instances;
  std::vector<CanvasBatch> _batches;
};

}  // namespace cindervale::engine
