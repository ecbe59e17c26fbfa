#pragma once

#include <algorithm>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// "HH:mm:ss", rounded down and never below zero. The hours go on past a day.
inline std::string ClockText(Duration span) {
  const std::int64_t seconds = std::max<std::int64_t>(span.Ticks, 0) / TicksPerSecond;
  return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace cindervale::ui
