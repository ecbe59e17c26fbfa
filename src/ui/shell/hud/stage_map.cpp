/*
 * Shows the round of a stage by swapping pictures on five nodes. The pictures are read from the
 * nodes' own starting looks, so collecting must come before the first refresh. Authored and built
 * maps share that step and behave alike afterwards.
 */
#include "ui/shell/hud/stage_map.h"

#include <algorithm>

#include "content/shared/enums.h"
#include "engine/core/format.h"
#include "ui/screen/widget_factory.h"
#include "world/art/world_art.h"

namespace cindervale::ui {
namespace {

// The order matters: Collect takes the looks from positions 0, 1, 2 and the last.
constexpr auto NodeNames =
    NameList("StageNode_01_Off", "StageNode_02_On", "StageNode_03_Normal", "StageNode_04_Normal", "StageNode_05_Boss");
constexpr int NodeCount = NodeNames.size();
constexpr auto NodeLooks = NameList("Off", "On", "Normal", "Normal", "Boss");
constexpr double NodePitch = 80;
constexpr double NodeSize = 88;
constexpr double NodeRaise = 3;

}  // namespace

void StageMap::BindStageMap(const AuthoredBinder& hud) { Collect(hud.At("StageMap")); }

void StageMap::BuildStageMap(WidgetFactory& widgets, Image& rail) {
  const Vec2 centre(0.5, 0.5);
  for (int i = 0; i < NodeCount; ++i) {
    // Centres fall at -160, -80, 0, 80 and 160. At a size of 88 and a pitch of 80, neighbouring
    // nodes' boxes overlap by 8.
    const Vec2 at((i - NodeCount / 2) * NodePitch, NodeRaise);
    const Vec2 half(NodeSize / 2, NodeSize / 2);
    Image& node = widgets.AddIconNamed(NodeNames[i], rail, Format("Sprites/UI/Kit/StageNode_{0}", NodeLooks[i]));
    widgets.Pin(node, centre, centre, at - half, at + half);
  }
  Collect(AuthoredBinder(rail, nullptr));
}

void StageMap::Collect(const AuthoredBinder& map) {
  for (const std::string_view name : NodeNames) {
    Image* node = map.Find<Image>(name);
    // One missing node empties the list, which turns RefreshStageMap into a loop over nothing.
    if (!node) return _stageMapNodes.clear();
    _stageMapNodes.emplace_back(node);
  }

  _stageNodeOff = _stageMapNodes[0]->GetSprite();
  _stageNodeCurrent = _stageMapNodes[1]->GetSprite();
  _stageNodeUpcoming = _stageMapNodes[2]->GetSprite();
  _stageNodeBoss = _stageMapNodes.back()->GetSprite();
  const auto& catalog = WorldArt::Catalog();
  const Picture bossCurrent = catalog ? Picture(catalog->BossStageNodeActiveSprite) : nullptr;
  // Without a catalog or its picture, an active boss node looks like any other current node.
  _stageNodeBossCurrent = bossCurrent ? bossCurrent : _stageNodeCurrent;
}

void StageMap::RefreshStageMap(int round) const {
  // Round 0 shows as 1 and round 7 as 5, so one node is always current.
  const int current = std::clamp(round, 1, NodeCount);
  for (int i = 0; i < std::ssize(_stageMapNodes); ++i) SetSprite(_stageMapNodes[i], PictureOf(i + 1, current));
}

// In round 3 the nodes read off, off, current, upcoming, boss. The clamp keeps the boss from ever
// counting as passed.
const StageMap::Picture& StageMap::PictureOf(int node, int current) const {
  if (node < current) return _stageNodeOff;
  if (node == NodeCount) return node == current ? _stageNodeBossCurrent : _stageNodeBoss;
  return node == current ? _stageNodeCurrent : _stageNodeUpcoming;
}

}  // namespace cindervale::ui
