#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "publisher/layer.h"

namespace cindervale::publisher {

/// A bounded log in JSON Lines that a tester can pull off a device. Any thread may use it, and it never throws: a
/// failure or a full file closes it for the run, and what is written to a closed log is dropped.
class NauvoDiagnostics {
 public:
  static constexpr std::int64_t MaxFileBytes = 5 * 1024 * 1024;
  static constexpr std::size_t MaxDetailUnits = 1500;
  static constexpr std::size_t OlderFilesKept = 4;

  /// Opens a new file in the folder, and deletes all but the latest few of the older ones.
  static void Start(const std::string& directory);
  static void Stop();
  static void Write(std::string_view kind, std::string_view detail = {});

  static bool Enabled();
  /// The file that the last `Start` chose.
  static std::string LogPath();
};

}  // namespace cindervale::publisher
