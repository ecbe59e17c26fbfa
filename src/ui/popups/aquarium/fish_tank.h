#pragma once

#include <map>
#include <vector>

#include "content/shared/player_progress.h"
#include "engine/canvas/canvas_rect.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

/// The water of the aquarium popup, and the fish in it.
class FishTank final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  void SetLayer(CanvasRect& layer) { _aquariumFishLayer = layer; }
  /// Makes the fish anew only when the player's have changed. Those that remain keep their places.
  void Refresh();
  /// The fish may be one that the next `Refresh` brings.
  void PlayFishDrawPop(int instanceId);

  bool CanMergeFish(int sourceInstanceId, int targetInstanceId) const;
  bool HandleFishDrop(int sourceInstanceId, int targetInstanceId);

 private:
  /// By instance id.
  std::map<int, Vec2> CaptureFishSwimPositions() const;
  CanvasRect& BuildFish(const FishSave& fish, int index);

  Handle<CanvasRect> _aquariumFishLayer;
  std::vector<FishSave> _renderedFish;
  int _fishDrawPopInstanceId = -1;
  double _fishDrawPopUntil = 0;
};

}  // namespace cindervale::ui
