#include "ui/shell/hud/stage_map.h"

#include <algorithm>

#include "content/enums.h"
#include "world/art/world_art.h"

namespace cindervale::ui {
namespace {

constexpr auto NodeNames =
    NameList("StageNode_01_Off", "StageNode_02_On", "StageNode_03_Normal", "StageNode_04_Normal", "StageNode_05_Boss");
constexpr int NodeCount = NodeNames.size();

}  // namespace

void StageMap::BindStageMap(const AuthoredBinder& hud) {
  const AuthoredBinder map = hud.At("StageMap");
  for (const std::string_view name : NodeNames) {
    Image* node = map.Find<Image>(name);
    if (!node) return _stageMapNodes.clear();
    _stageMapNodes.emplace_back(node);
  }

  _stageNodeOff = _stageMapNodes[0]->GetSprite();
  _stageNodeCurrent = _stageMapNodes[1]->GetSprite();
  _stageNodeUpcoming = _stageMapNodes[2]->GetSprite();
  _stageNodeBoss = _stageMapNodes.back()->GetSprite();
  const auto& catalog = WorldArt::Catalog();
  const Picture bossCurrent = catalog ? Picture(catalog->BossStageNodeActiveSprite) : nullptr;
  _stageNodeBossCurrent = bossCurrent ? bossCurrent : _stageNodeCurrent;
}

void StageMap::RefreshStageMap(int round) const {
  const int current = std::clamp(round, 1, NodeCount);
  for (int i = 0; i < std::ssize(_stageMapNodes); ++i) SetSprite(_stageMapNodes[i], PictureOf(i + 1, current));
}

const StageMap::Picture& StageMap::PictureOf(int node, int current) const {
  if (node < current) return _stageNodeOff;
  if (node == NodeCount) return node == current ? _stageNodeBossCurrent : _stageNodeBoss;
  return node == current ? _stageNodeCurrent : _stageNodeUpcoming;
}

}  // namespace cindervale::ui
