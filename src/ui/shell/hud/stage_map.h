#pragma once

#include <memory>
#include <vector>

#include "ui/screen/authored_binder.h"

namespace cindervale::ui {

class WidgetFactory;

/// The five nodes that show the rounds of a stage, the last one the boss. Their pictures, authored or built, are the
/// ones it works with.
class StageMap {
 public:
  void BindStageMap(const AuthoredBinder& hud);
  /// The same five nodes on the built HUD's round rail, so that it is never an empty bar.
  void BuildStageMap(WidgetFactory& widgets, Image& rail);
  void RefreshStageMap(int round) const;

 private:
  using Picture = std::shared_ptr<Sprite>;

  void Collect(const AuthoredBinder& map);
  const Picture& PictureOf(int node, int current) const;

  /// All five, or none.
  std::vector<Handle<Image>> _stageMapNodes;
  Picture _stageNodeOff, _stageNodeCurrent, _stageNodeUpcoming, _stageNodeBoss, _stageNodeBossCurrent;
};

}  // namespace cindervale::ui
