/*
 * Works out from the container's height how far below its top edge four buttons hang, and moves
 * them there without touching their x. Initializing, enabling and a change of height seen in the
 * late update all lead to the same placement, which waits until all four rectangles exist.
 */
#include "widgets/runtime_hud_edge_layout.h"

#include <algorithm>
#include <cmath>

namespace cindervale::ui {
namespace {

constexpr double BuffHeight = 70;
constexpr double BuffPitch = 74;
constexpr double LowestIncomeBuffTop = 1174;
constexpr double AutoUpgradeHeight = 84;
constexpr double AutoGemHeight = 82;
constexpr double LowestAutoUpgradeTop = 1072;
constexpr double HeightTolerance = 0.01;

}  // namespace

RuntimeHudEdgeLayout::TopPositions RuntimeHudEdgeLayout::CalculateTopPositions(double layoutHeight) {
  // At a height of 1920 the menu leaves 1920 - 928 - 10 - 70 = 912, so the income buff hangs at
  // 912 and the attack buff at 838. From a height of 2182 on, the cap of 1174 holds.
  const double income =
      std::min(layoutHeight - LeftMenuTopOffsetFromBottom - MenuGap - BuffHeight, LowestIncomeBuffTop);
  const double autoUpgrade =
      std::min(layoutHeight - RightMenuTopOffsetFromBottom - MenuGap - AutoUpgradeHeight, LowestAutoUpgradeTop);
  return {income - BuffPitch, income, autoUpgrade - AutoGemHeight, autoUpgrade};
}

void RuntimeHudEdgeLayout::SetTop(CanvasRect& rect, double top) {
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top});
}

void RuntimeHudEdgeLayout::Initialize(CanvasRect* attackBuff, CanvasRect* incomeBuff, CanvasRect* autoGem,
                                      CanvasRect* autoUpgrade) {
  _attackBuff = attackBuff;
  _incomeBuff = incomeBuff;
  _autoGem = autoGem;
  _autoUpgrade = autoUpgrade;
  Apply();
}

void RuntimeHudEdgeLayout::OnLateUpdate() {
  if (std::abs(GetRect().Size().y - _lastHeight) > HeightTolerance) Apply();
}

void RuntimeHudEdgeLayout::Apply() {
  if (!_attackBuff || !_incomeBuff || !_autoGem || !_autoUpgrade) return;

  _lastHeight = GetRect().Size().y;
  const TopPositions tops = CalculateTopPositions(_lastHeight);
  SetTop(*_attackBuff, tops.attackBuff);
  SetTop(*_incomeBuff, tops.incomeBuff);
  SetTop(*_autoGem, tops.autoGem);
  SetTop(*_autoUpgrade, tops.autoUpgrade);
}

}  // namespace cindervale::ui
