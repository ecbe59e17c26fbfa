/*
 * Turns numbers into short text: whole below 1000, then two decimals with a letter suffix, then an
 * exponent once the letters run out. The one-argument form strips the sign and splits the value
 * for the other, which handles positive values only.
 */
#include "content/shared/number_units.h"

#include "content/shared/scientific.h"
#include "engine/core/format.h"

namespace cindervale::content {
namespace {

constexpr int OrdersPerGroup = 3;
constexpr int Letters = 26;
constexpr int LastLetteredGroup = Letters + Letters * Letters;
constexpr std::string_view TwoDecimals = "0.##";

char Letter(int index) { return static_cast<char>('a' + index); }

}  // namespace

std::string NumberUnits::Format(double value) {
  const double magnitude = std::abs(value);
  // NaN fails the test too, and -0.5 becomes "0" without a minus sign.
  if (!(magnitude >= 1)) return "0";
  const std::string sign = value < 0 ? "-" : "";
  if (std::isinf(magnitude)) return sign + "∞";
  const Scientific parts = ToScientific(magnitude);
  return sign + Format(parts.mantissa, parts.exponent);
}

std::string NumberUnits::Format(double mantissa, int exponent) {
  if (!(mantissa > 0)) return "0";
  if (exponent < OrdersPerGroup) {
    const double whole = std::nearbyint(PowerOfTen(exponent) * mantissa);
    // 999.6 rounds to 1000, which belongs to the first lettered group.
    return whole >= 1000 ? "1a" : FormatValue(whole, "0");
  }

  int group = exponent / OrdersPerGroup;
  std::string digits = FormatValue(PowerOfTen(exponent % OrdersPerGroup) * mantissa, TwoDecimals);
  // Rounding can fill the group: 999999 gives "1000" in group 1 and becomes "1b".
  if (digits == "1000") {
    digits.resize(1);
    ++group;
  }
  // Tested after the carry, which can push group 702 past "zz".
  if (group > LastLetteredGroup) return engine::Format("{0:0.##}e{1}", mantissa, exponent);
  return digits + LetterSuffix(group);
}

std::string NumberUnits::LetterSuffix(int group) {
  if (group <= Letters) return {Letter(group - 1)};
  // Pairs count from zero: group 27 is "aa", 28 is "ab", and 702 gives 675, which is "zz".
  const int pair = group - Letters - 1;
  return {Letter(pair / Letters), Letter(pair % Letters)};
}

}  // namespace cindervale::content
