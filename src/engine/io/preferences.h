#pragma once

#include <string>
#include <string_view>

namespace cindervale::engine {

/// Small settings by key, for the main thread. A key holds one value of one type; reading it as another type gives the
/// fallback. Changes reach the disk on `Flush`. Until `Open` they live in memory only.
class Preferences {
 public:
  /// Loads "preferences.json" from the data folder. A damaged file is set aside and the preferences start empty.
  static void Open();
  /// Forgets the values and the file, without writing.
  static void Close();
  /// Writes when something changed. A failure is logged, and the changes are kept for the next flush.
  static bool Flush();

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  /// A value that is not finite is stored as 0.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
};

}  // namespace cindervale::engine
