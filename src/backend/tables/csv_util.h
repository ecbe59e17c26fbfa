#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/layer.h"

namespace cindervale::backend {

/// The server's dialect of comma-separated text.
struct CsvUtil {
  /// Splits at line feeds, keeping empty lines.
  static std::vector<std::string> CsvToLine(std::string_view text);
  /// Splits at the commas outside double quotes. A cell loses its leading spaces, its outer quotes and its carriage
  /// return, and "#n" in it becomes a line break. Doubled quotes stay doubled.
  static std::vector<std::string> LineToColumn(std::string_view line);
};

}  // namespace cindervale::backend
