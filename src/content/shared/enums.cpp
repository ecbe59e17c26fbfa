/*
 * Turns text into an index in a name list, trying the names before reading it as a number.
 */
#include "content/shared/enums.h"

#include "engine/core/parse.h"
#include "engine/core/unicode.h"

namespace cindervale::content {

int FindEnumValue(EnumNameList names, std::string_view text) {
  const int count = static_cast<int>(names.size());
  for (int value = 0; value < count; ++value) {
    if (EqualsIgnoreCase(names[value], Trim(text))) return value;
  }
  // With four names, "3" gives 3 and "4" gives -1.
  const int number = ParseInt(text).value_or(-1);
  return number >= 0 && number < count ? number : -1;
}

}  // namespace cindervale::content
