#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Locale-free parsing. Surrounding white space is ignored; anything else left over, or a value out of range, gives
// none.
namespace cindervale::engine {

/// Decimal digits with an optional sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// Optional sign, fraction and exponent. The result is always finite: "NaN" and "Infinity" give none.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace cindervale::engine
