#pragma once

#include <chrono>
#include <cstdint>
#include <map>

#include "engine/core/json.h"
#include "engine/render/rendering.h"
#include "playtest/layer.h"

namespace cindervale::playtest {

/// What a run of frames cost.
class FrameStats {
 public:
  using Span = std::chrono::steady_clock::duration;

  void AddUpdate(Span time) { _update.Add(time); }
  void AddDraw(Span time, DrawStats drawn);

  /// Also says how many nodes live and how much memory the process holds now.
  Json Report() const;

 private:
  /// Counts by the microsecond, so that hours of frames take no more room than minutes.
  struct Histogram {
    void Add(Span time);
    std::int64_t PercentileMicroseconds(double fraction) const;

    std::map<std::int64_t, std::int64_t> counts;
    std::int64_t total = 0;
  };

  Histogram _update;
  Histogram _draw;
  DrawStats _most;
};

}  // namespace cindervale::playtest
