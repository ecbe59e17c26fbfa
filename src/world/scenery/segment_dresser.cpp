/*
 * Redresses a segment in place by random draws: for each tree slot a variant and a quarter turn,
 * for each prop slot also a fresh spot on its own side of the road. All draws come from one
 * generator, so a result depends on the seed and on every draw before it; adding or reordering a
 * draw changes all the scenery that follows. Variants are told apart by child index, which the
 * weights must match.
 */
#include "world/scenery/segment_dresser.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "world/art/world_art.h"

namespace cindervale::world {
namespace {

constexpr int PropSpotTries = 12;

// One row for each tree column, counted outward, and one weight for each variant. In column 0 the
// first variant comes up 5 times in 12; in the other two it never does.
constexpr std::array<std::array<int, 2>, 3> TreeColumnSpeciesWeights{{{5, 7}, {0, 4}, {0, 2}}};
constexpr std::array PropSpeciesWeights{15, 18, 18};

std::span<const int> LegacyTreeWeights(std::string_view slotName) {
  // The prefix has nine characters and the side one more, so in "TreeSlot_L0_3" the digit read is
  // the 0 at index 10. Only one digit is read.
  constexpr std::size_t ColumnDigit = SceneryLayout::TreeSlotPrefix.size() + 1;
  if (slotName.size() <= ColumnDigit) return {};
  const int column = slotName[ColumnDigit] - '0';
  if (column < 0 || column >= std::ssize(TreeColumnSpeciesWeights)) return {};
  return TreeColumnSpeciesWeights[column];
}

std::span<const int> PropWeights(const StageArtTheme* theme) {
  if (theme && !theme->PropSpeciesWeights.empty()) return theme->PropSpeciesWeights;
  if (IsLegacyTheme(theme)) return PropSpeciesWeights;
  return {};
}

}  // namespace

bool IsLegacyTheme(const StageArtTheme* theme) {
  if (!theme) return false;
  const auto& catalog = WorldArt::Catalog();
  return catalog && !catalog->StageThemes.empty() && catalog->StageThemes.front().get() == theme;
}

void SegmentDresser::Redress(const RoadSegment& segment, const StageArtTheme* theme) {
  const bool legacy = IsLegacyTheme(theme);
  for (const Handle<Node>& slot : segment.Trees) {
    if (!slot) continue;
    ChooseVariant(*slot, legacy ? LegacyTreeWeights(slot->Name()) : std::span<const int>{});
    slot->SetLocalRotation(QuarterTurn());
    slot->SetLocalScale(1);
  }

  const std::span<const int> propWeights = PropWeights(theme);
  // Spacing is kept within one segment only. Props on opposite sides are at least 0.94 apart, so
  // in effect only those on the same side compete.
  _propSpots.clear();
  for (const Handle<Node>& slot : segment.Props) {
    if (!slot) continue;
    const bool left = slot->Name().find("_L") != std::string::npos;
    _propSpots.push_back(FreePropSpot(left ? -1 : 1));
    slot->SetLocalPosition(_propSpots.back());
    slot->SetLocalRotation(QuarterTurn());
    ChooseVariant(*slot, propWeights);
  }
}

void SegmentDresser::ChooseVariant(const Node& slot, std::span<const int> weights) {
  const int count = slot.ChildCount();
  if (count == 0) return;
  // Weights count only when there is exactly one for each child; otherwise the draw is even, so a
  // list of another length never favours the wrong variant.
  const int chosen = std::ssize(weights) == count ? WeightedDraw(weights) : _random.Range(0, count);
  for (int i = 0; i < count; ++i) slot.Child(i).SetActive(i == chosen);
}

int SegmentDresser::WeightedDraw(std::span<const int> weights) {
  const int count = static_cast<int>(weights.size());
  int total = 0;
  // A negative weight counts as zero, here and in the subtraction below, which must agree. If
  // nothing positive remains, the draw is even.
  for (const int weight : weights) total = SaturatingAdd(total, std::max(weight, 0));
  if (total < 1) return _random.Range(0, count);

  // With weights 15, 18 and 18 the draw is from 0 to 50. A draw of 20 leaves 5 after the first and
  // -13 after the second, so index 1 is chosen.
  int rest = _random.Range(0, total);
  for (int i = 0; i < count; ++i) {
    rest -= std::max(weights[i], 0);
    if (rest < 0) return i;
  }
  return count - 1;
}

Quat SegmentDresser::QuarterTurn() { return Euler(0, 90.0 * _random.Range(0, 4), 0); }

// Draws again while a spot is too near one already taken, but at most 12 times, so a crowded band
// cannot hold up the frame. The fallback on the outer edge is not tested for spacing.
Vec3 SegmentDresser::FreePropSpot(double side) {
  for (int attempt = 0; attempt < PropSpotTries; ++attempt) {
    const double across = Lerp(PropBandInner, PropBandOuter, Fraction());
    const Vec3 spot{across * side, 0, Fraction() * SceneryLayout::SegmentLength};
    const auto crowds = [&](const Vec3& taken) { return Length(taken - spot) < PropMinimumSpacing; };
    if (std::ranges::none_of(_propSpots, crowds)) return spot;
  }
  return {PropBandOuter * side, 0, Fraction() * SceneryLayout::SegmentLength};
}

/// In [0, 1), where the generator's own reals include 1.
double SegmentDresser::Fraction() { return std::ldexp(static_cast<double>(_random.NextBits() >> 11), -53); }

}  // namespace cindervale::world
