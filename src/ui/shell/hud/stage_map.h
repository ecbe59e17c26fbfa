#pragma once

#include <memory>
#include <vector>

#include "ui/shell/authored_binder.h"

namespace cindervale::ui {

/// The five nodes that show the rounds of a stage, the last one the boss. Only an authored HUD has them, and their
/// authored pictures are the ones it works with.
class StageMap {
 public:
  void BindStageMap(const AuthoredBinder& hud);
  void RefreshStageMap(int round) const;

 private:
  using Picture = std::shared_ptr<Sprite>;

  const Picture& PictureOf(int node, int current) const;

  /// All five, or none.
  std::vector<Handle<Image>> _stageMapNodes;
  Picture _stageNodeOff, _stageNodeCurrent, _stageNodeUpcoming, _stageNodeBoss, _stageNodeBossCurrent;
};

}  // namespace cindervale::ui
