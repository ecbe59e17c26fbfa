#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/layer.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"

namespace cindervale::backend {

/// Readers of table cells. Bad text throws `FormatError`; arrays are separated by "|".
struct Extensions {
  /// An empty cell is 0.
  static int Int(std::string_view text);
  static float Float(std::string_view text);
  /// Reads the value's text; an empty one is an error.
  static std::int64_t Long(const FormatArg& value);
  /// True only for "true" in any letter case.
  static bool Bool(std::string_view text);
  static std::vector<int> IntArray(std::string_view text);
  static std::vector<float> FloatArray(std::string_view text);
  static std::vector<std::string> StringArray(std::string_view text);
  /// A date without a zone is local time.
  static Instant Date(std::string_view text);

  /// The member that the value's text names exactly, or the one with that number.
  template <class Enum>
  static Enum ToEnum(const FormatArg& value, std::initializer_list<std::pair<std::string_view, Enum>> members) {
    const std::string text = FormatValue(value);
    for (const auto& [name, member] : members) {
      if (name == text) return member;
    }
    return static_cast<Enum>(EnumNumber(text));
  }

 private:
  static int EnumNumber(std::string_view text);
};

}  // namespace cindervale::backend
