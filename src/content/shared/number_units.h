#pragma once

#include <string>

#include "content/layer.h"

namespace cindervale::content {

/// The short form of every number the player sees: "999", "1.23a", "45b" ... "1zz", and then "1.5e2200".
class NumberUnits {
 public:
  static std::string Format(double value);
  /// For a mantissa in [1, 10).
  static std::string Format(double mantissa, int exponent);
  /// The letters for 1000^group, from 1 ("a") to 702 ("zz").
  static std::string LetterSuffix(int group);
};

}  // namespace cindervale::content
