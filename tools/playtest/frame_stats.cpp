/*
 * Sorts the times of updates and draws into histograms keyed by whole microseconds, and turns them
 * into one JSON report. The report's node count and memory are read at the moment it is made; the
 * other figures come from the frames added before it.
 */
#include "playtest/frame_stats.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/scene/scene.h"

namespace cindervale::playtest {
namespace {

std::int64_t ResidentMegabytes() {
  std::int64_t mappedPages = 0;
  std::int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  // The file counts in pages, so the product is bytes and the shift makes it megabytes, rounded
  // down: 25600 pages of 4096 bytes give 100.
  return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

void FrameStats::Histogram::Add(Span time) {
  ++counts[std::chrono::ceil<std::chrono::microseconds>(time).count()];
  ++total;
}

std::int64_t FrameStats::Histogram::PercentileMicroseconds(double fraction) const {
  std::int64_t seen = 0;
  for (const auto& [microseconds, count] : counts) {
    seen += count;
    // The map runs from the shortest time up. With 5 frames and a fraction of 0.5 this needs 2.5
    // frames seen, so it returns the third shortest time.
    if (static_cast<double>(seen) >= fraction * static_cast<double>(total)) return microseconds;
  }
  // Reached when no frame was added.
  return 0;
}

void FrameStats::AddDraw(Span time, DrawStats drawn) {
  _draw.Add(time);
  // Each maximum is kept by itself, so the two may come from different frames.
  _most = {std::max(_most.drawCalls, drawn.drawCalls), std::max(_most.triangles, drawn.triangles)};
}

Json FrameStats::Report() const {
  return {{"frames", _update.total},
          {"update_us_p50", _update.PercentileMicroseconds(0.5)},
          {"update_us_p99", _update.PercentileMicroseconds(0.99)},
          {"draw_ms_p50", static_cast<double>(_draw.PercentileMicroseconds(0.5)) / 1000},
          {"draw_calls_max", _most.drawCalls},
          {"triangles_max", _most.triangles},
          {"live_nodes", Scene::CountNodes()},
          {"rss_mb", ResidentMegabytes()}};
}

}  // namespace cindervale::playtest
