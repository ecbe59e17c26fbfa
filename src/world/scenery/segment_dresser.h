#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "world/scenery/scenery_layout.h"

namespace cindervale::world {

struct StageArtTheme;

/// The catalogue's first theme is older than the themes' own weights and offsets, and has built-in ones.
bool IsLegacyTheme(const StageArtTheme* theme);

/// Makes a segment look new without making anything: it switches variants, turns the slots and scatters the props.
class SegmentDresser {
 public:
  /// Props lie this far from the middle of the road.
  static constexpr double PropBandInner = 0.47;
  static constexpr double PropBandOuter = 2.78;
  static constexpr double PropMinimumSpacing = 0.58;

  void Reseed(int seed) { _random = RandomSource(seed); }
  /// Without a theme, every variant is as likely as the next.
  void Redress(const RoadSegment& segment, const StageArtTheme* theme);

 private:
  void ChooseVariant(const Node& slot, std::span<const int> weights);
  int WeightedDraw(std::span<const int> weights);
  Quat QuarterTurn();
  Vec3 FreePropSpot(double side);
  double Fraction();

  RandomSource _random;
  std::vector<Vec3> _propSpots;
};

}  // namespace cindervale::world
