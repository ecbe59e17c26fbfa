/*
 * Mirrors the player's fish inventory as swimming, draggable nodes. A refresh compares the
 * inventory with the copy it last built from, and on a change rebuilds all the fish, carrying
 * positions over by instance id. Drops come back here from the drag components and go on to the
 * game, whose changed inventory leads to the next rebuild. The pop for a drawn fish is remembered
 * for a short time, so it survives such a rebuild.
 */
#include "ui/popups/aquarium/fish_tank.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/time.h"
#include "session/cindervale_game.h"
#include "ui/popups/aquarium/fish_drag.h"
#include "ui/screen/authored_binder.h"
#include "ui/screen/widget_factory.h"
#include "widgets/runtime_scale_pop.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr int PictureCount = 6;
constexpr int TopSpecies = PlayerProgress::FishSpeciesCount - 1;

/// Where the first fish appear, from the top left. Each further round of them is shifted a little.
constexpr std::array<Vec2, 8> BasePoints{
    {{190, 100}, {410, 205}, {770, 595}, {65, 700}, {720, 845}, {280, 500}, {590, 330}, {470, 760}}};
constexpr Vec2 RoundShift{42, 54};
constexpr Vec2 FarthestStart{810, 930};
constexpr Vec2 FishSize{170, 135};

// Species share six pictures in turn, so 7 shows picture 1. The absolute value keeps a negative
// species within range too.
int PictureOf(int species) { return std::abs(species % PictureCount); }
std::string FishPath(int species) { return FeaturePath(Format("Fish_{0:00}", PictureOf(species))); }
bool FishSpriteFacesRight(int species) { return PictureOf(species) == 1 || PictureOf(species) == 2; }
std::string SlotName(int instanceId) { return Format("FishSlot_{0}", instanceId); }

// Index 10 is point 2 of round 1: (770, 595) shifted by (42, 54) gives (812, 649), and the limit
// brings x back to 810. The sideways shift applies on odd rounds only, while the downward one
// grows with each round.
Box StartingBox(int index) {
  const auto [round, point] = std::div(index, static_cast<int>(BasePoints.size()));
  const Vec2 start = glm::min(BasePoints[point] + RoundShift * Vec2(round % 2, round), FarthestStart);
  return {start.x, start.y, FishSize.x, FishSize.y};
}

}  // namespace

void FishTank::Refresh() {
  if (!_aquariumFishLayer || _renderedFish == Progress().FishInventory) return;
  _renderedFish = Progress().FishInventory;

  // Must be read before the children are cleared, as the old nodes hold the only record of where
  // the fish are. Only the position is kept: course and timers start afresh.
  const std::map<int, Vec2> positions = CaptureFishSwimPositions();
  Widgets().ClearChildren(_aquariumFishLayer);
  for (int index = 0; const FishSave& fish : _renderedFish) {
    CanvasRect& slot = BuildFish(fish, index++);
    const auto kept = positions.find(fish.InstanceId);
    // A fish without an earlier position stays at its starting box.
    if (kept != positions.end()) slot.SetAnchoredPosition(kept->second);
    if (fish.InstanceId == _fishDrawPopInstanceId && Time::UnscaledNow() < _fishDrawPopUntil) {
      RuntimeScalePop::Play(&slot.GetNode());
    }
  }
}

// If the fish already has a slot on show, the pop plays now. Otherwise a refresh within the pop's
// duration plays it, and after that the id is ignored.
void FishTank::PlayFishDrawPop(int instanceId) {
  GameAudio::Play(Sfx::FishDrawn);
  _fishDrawPopInstanceId = instanceId;
  _fishDrawPopUntil = Time::UnscaledNow() + RuntimeScalePop::Duration;

  Node* slot = FindAuthoredPath(_aquariumFishLayer, SlotName(instanceId));
  if (slot && slot->IsActiveInHierarchy()) RuntimeScalePop::Play(slot);
}

bool FishTank::CanMergeFish(int sourceInstanceId, int targetInstanceId) const {
  const std::vector<FishSave>& fish = Progress().FishInventory;
  const auto source = std::ranges::find(fish, sourceInstanceId, &FishSave::InstanceId);
  const auto target = std::ranges::find(fish, targetInstanceId, &FishSave::InstanceId);
  // Two unknown ids both find the end and so compare equal, which the first test already refuses.
  // A fish can't merge with itself.
  if (source == target || source == fish.end() || target == fish.end()) return false;
  // The last species has nothing to merge into.
  return source->Species == target->Species && source->Species < TopSpecies;
}

bool FishTank::HandleFishDrop(int sourceInstanceId, int targetInstanceId) {
  // Only the drop onto itself is refused here; the game decides the rest and its answer is
  // returned.
  return sourceInstanceId != targetInstanceId && Game().MergeFish(sourceInstanceId, targetInstanceId);
}

std::map<int, Vec2> FishTank::CaptureFishSwimPositions() const {
  std::map<int, Vec2> positions;
  for (const auto* fish :
       _aquariumFishLayer->GetNode().GetAllInChildren<RuntimeAquariumFishMotion>(Search::IncludeInactive)) {
    positions[fish->InstanceId()] = fish->GetRect().AnchoredPosition();
  }
  return positions;
}

CanvasRect& FishTank::BuildFish(const FishSave& fish, int index) {
  WidgetFactory& w = Widgets();
  // The clear slot, not the picture, takes the pointer. It is the graphic handed to the drag
  // source below, which switches its hits off during a drag.
  Image& slot =
      w.PlaceFromTop(w.CreateImage(SlotName(fish.InstanceId), _aquariumFishLayer, Color::Clear), StartingBox(index));
  Image& picture = w.AddIcon(slot, FishPath(fish.Species), {0.04, 0.08}, {0.96, 0.96});

  Node& node = slot.GetNode();
  auto& motion = node.Add<RuntimeAquariumFishMotion>();
  motion.Initialize(fish.InstanceId, &picture.GetRect(), FishSpriteFacesRight(fish.Species));
  node.Add<DocumentFishDragSource>().Initialize(*this, fish.InstanceId, motion, slot);
  node.Add<DocumentFishDropTarget>().Initialize(fish.InstanceId);
  return slot.GetRect();
}

}  // namespace cindervale::ui
