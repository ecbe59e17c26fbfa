/*
 * Computes where a wave's enemies stand, either in a 28-point formation that repeats towards the
 * back or in a plain grid. A caller first turns the crowd size into a cycle depth, then passes
 * that same depth to the formation and rear-depth functions; with a different value the rear would
 * no longer match the points. Formation points are fixed for a given index, depth and set of
 * rules, and `FormationScatter` adds the random part, remembering each point so that later ones
 * can keep their distance. Results start at the front of the wave, so the spawn start depth is the
 * caller's to add.
 */
#include "session/rounds/crowd_formation.h"

#include <algorithm>
#include <array>

#include "content/soft_launch_content.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"

namespace cindervale::session {
namespace {

// clang-format off
constexpr std::array<Vec2, 28> MainCrowdFormation{{
    {-3.2, 1.4},  {3.2, 1.6},   {-6.2, 2.0},  {6.2, 2.2},   {0, 0},       {-7.5, 2.6},  {7.6, 2.8},
    {-2.6, 5.1},  {2.6, 5.3},   {-5.6, 6.0},  {5.6, 6.2},   {0, 6.6},     {-7.3, 7.0},  {7.4, 7.2},
    {-4.8, 9.6},  {4.8, 9.8},   {-6.6, 10.2}, {6.7, 10.4},  {-2.4, 10.8}, {2.4, 11.0},  {0, 12.0},
    {-3.6, 12.4}, {3.6, 12.6},  {-6.1, 12.9}, {6.2, 13.1},  {-1.2, 13.5}, {1.2, 13.7},  {0, 14.4},
}};
// clang-format on
constexpr int FormationSize = static_cast<int>(MainCrowdFormation.size());
// 14.4 for this table. `ResolveMainCrowdCycleDepth` sets this much room aside for the last repeat,
// so it has to follow the table when points change.
constexpr double MainCrowdAuthoredLayerDepth = std::ranges::max(MainCrowdFormation, {}, &Vec2::y).y;

/// Between these depths the crowd fans out to its full width.
constexpr double MainCrowdRearWidthNearDepth = 6;
constexpr double MainCrowdRearWidthFarDepth = 28;
/// Keeps each repeat of the formation from standing in the tracks of the one before.
constexpr double MainCrowdCycleLaneShift = 0.35;
constexpr int MainCrowdOffsetAttempts = 8;

constexpr double MainCrowdTrailWalkInSpeedScaleMin = 1.27;
constexpr double MainCrowdTrailWalkInSpeedScaleMax = 1.4;
/// The golden ratio, whose multiples never bunch up.
constexpr double MainCrowdTrailWalkInSpeedPhaseStep = 0.618034;

constexpr double RegularCrowdHorizontalJitterRatio = 0.18;

double Jitter(double reach) { return Random::Range(-reach, reach); }

}  // namespace

double ResolveMainCrowdCycleDepth(int crowdCount) {
  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  const int cycles = CeilToInt(std::max(crowdCount, 0) / static_cast<double>(FormationSize));
  // Up to 28 enemies fill a single cycle, which has no gap to squeeze. This also keeps `cycles -
  // 1` below from being 0.
  if (cycles < 2) return rules.MainCrowdCycleDepth;

  // Points are compressed when they are placed, so the limit is divided by the compression to
  // compare it with authored depths. The 0.01 floor avoids a division by zero.
  const double room = rules.MainCrowdMaxDepth / std::max(rules.MainCrowdGroundDepthCompression, 0.01f);
  // 60 enemies make 3 cycles with 2 gaps, so a room of 40 gives (40 - 14.4) / 2 = 12.8 per gap
  // before the limits. The lower limit is itself capped at the full depth so that the two cannot
  // cross.
  return Clamp((room - MainCrowdAuthoredLayerDepth) / (cycles - 1),
               std::min(rules.MainCrowdMinCycleDepth, rules.MainCrowdCycleDepth), rules.MainCrowdCycleDepth);
}

Vec2 ResolveMainCrowdFormation(int index, double cycleDepth) {
  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  const Vec2& base = MainCrowdFormation[std::abs(index % FormationSize)];
  const int cycle = std::max(index / FormationSize, 0);
  // Index 30 is slot 2 of cycle 1 and shifts by +0.35; cycle 2 shifts by -0.35, and cycle 0 stands
  // as authored.
  const double laneShift = cycle == 0 ? 0 : (cycle % 2 == 1 ? MainCrowdCycleLaneShift : -MainCrowdCycleLaneShift);

  // The width follows the unsqueezed depth, so a large crowd is as wide at the back as a small one.
  const double fan = InverseLerp(MainCrowdRearWidthNearDepth, MainCrowdRearWidthFarDepth,
                                 base.y + static_cast<double>(rules.MainCrowdCycleDepth) * cycle);
  const double width = rules.MainCrowdHorizontalCompression * Lerp(1, rules.MainCrowdMaximumRearWidth, fan);
  return {(base.x + laneShift) * width, (base.y + cycle * cycleDepth) * rules.MainCrowdGroundDepthCompression};
}

double MainCrowdRearDepth(int crowdCount, double cycleDepth) {
  double rear = 0;
  for (int i = 0; i < crowdCount; ++i) rear = std::max(rear, ResolveMainCrowdFormation(i, cycleDepth).y);
  return rear;
}

int MainCrowdTrailCapacity(double headDepth) {
  // Whole rows count: 5 of remaining room holds two rows of 2.2, which is 10 enemies. A head
  // already past the limit leaves room for none.
  const double room = std::max(0.0, SoftLaunchContent::Rules().MainCrowdMaxDepth - headDepth);
  return SaturatingMultiply(FloorToInt(room / MainCrowdTrailRowDepth), MainCrowdTrailRowSize);
}

double ResolveMainCrowdTrailWalkInSpeedScale(int spawnIndex) {
  // Index 0 has a phase of 0.618 and a scale of about 1.35, index 1 a phase of 0.236 and about
  // 1.30.
  const double phase = Repeat((std::max(spawnIndex, 0) + 1.0) * MainCrowdTrailWalkInSpeedPhaseStep, 1);
  return Lerp(MainCrowdTrailWalkInSpeedScaleMin, MainCrowdTrailWalkInSpeedScaleMax, phase);
}

double RollMainCrowdDepthJitter() { return Jitter(SoftLaunchContent::Rules().MainCrowdDepthJitter); }

Vec2 RollGridPoint(int spawnIndex) {
  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  const int row = spawnIndex / rules.SpawnColumns;
  const int column = spawnIndex % rules.SpawnColumns;
  const double spacing = rules.SpawnHorizontalSpacing;

  // Columns are centred on the road: with 5 of them, column 0 lies 2 spacings to one side and
  // column 4 lies 2 to the other. Odd rows shift by the alternate offset.
  const double lane = spacing * (column - (rules.SpawnColumns - 1) * 0.5) + (row % 2) * rules.SpawnAlternateRowOffset;
  const double x = lane + Jitter(RegularCrowdHorizontalJitterRatio * spacing);
  return {x, static_cast<double>(rules.SpawnRowDepthSpacing) * row + Jitter(rules.SpawnDepthJitter)};
}

Vec2 FormationScatter::ResolveMainCrowdOffset(const Vec2& anchor) {
  // A repeated anchor gets its first offset back without new draws.
  const auto known = std::ranges::find(_placed, anchor, &Placed::anchor);
  if (known != _placed.end()) return known->offset;

  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  const auto draw = [&] { return Vec2{Jitter(rules.MainCrowdHorizontalJitter), RollMainCrowdDepthJitter()}; };
  const auto clearance = [&](const Vec2& offset) { return ClearanceAt(anchor + offset); };

  // The leader stays in the very middle of the road.
  const bool leads = LengthSquared(anchor) < 1e-4;
  // Clearance counts the points placed so far, so the result depends on the order of calls. If
  // none of the 8 draws reaches the minimum spacing, the roomiest is used: the spacing is a goal,
  // not a guarantee.
  const Vec2 offset =
      leads ? Vec2{} : PickRoomiest(MainCrowdOffsetAttempts, rules.MainCrowdMinimumGroundSpacing, draw, clearance);
  _placed.push_back({anchor, offset});
  return offset;
}

double FormationScatter::ClearanceAt(const Vec2& point) const {
  // Stays infinite while nothing is placed, which makes the first draw good enough at once.
  double nearest = Infinity;
  for (const Placed& other : _placed) nearest = std::min(nearest, Length(other.anchor + other.offset - point));
  return nearest;
}

}  // namespace cindervale::session
