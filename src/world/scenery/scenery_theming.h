#pragma once

#include <span>
#include <string_view>

#include "world/scenery/scenery_layout.h"

// The making and unmaking of nodes that a change of theme takes. Empty entries in a list of templates are skipped.
namespace cindervale::world {

bool HoldsTemplate(const PrefabList& list);
/// Of the first mesh renderer in it; null without one.
MaterialRef TileMaterialOf(const Prefab& tile);

/// A null material leaves its tiles as they are.
void PaintGround(const RoadSegment& segment, const MaterialRef& road, const MaterialRef& grass);
/// Gives each slot one inactive copy of every variant, raised by its entry in `groundOffsets`.
/// Nothing happens unless there is a variant.
void RefillSlots(std::span<const Handle<Node>> slots, const PrefabList& variants,
                 std::span<const double> groundOffsets);
/// The new clouds take the places of the old. Nothing happens unless there is a variant.
void ReplaceClouds(Node& streamer, const PrefabList& variants, const StreamerSettings& settings, double viewerDepth);
/// Without a template the landmark is only removed.
void ReplaceLandmark(Node& streamer, std::string_view rootName, const Prefab& prefab);

}  // namespace cindervale::world
