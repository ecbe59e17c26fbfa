#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"
#include "ui/screen/popup_id.h"

// How a failed check names the values of the screen's enumerations, where it would otherwise print their bytes.
namespace cindervale::test {

namespace enum_printers_detail {

/// Values from 0 up to this are looked up by name.
inline constexpr std::size_t NamedValues = 64;

template <class E, std::size_t... I>
consteval std::array<std::string_view, sizeof...(I)> EnumeratorNames(std::index_sequence<I...>) {
  return {engine::enum_names_detail::EnumeratorName<static_cast<E>(I)>()...};
}

}  // namespace enum_printers_detail

/// "PopupId::Weapons", as the code spells the value, or "PopupId(-1)" for a number that names none.
template <class E>
void PrintEnumerator(std::string_view type, E value, std::ostream* out) {
  using namespace enum_printers_detail;
  static constexpr auto names = EnumeratorNames<E>(std::make_index_sequence<NamedValues>());
  const int number = static_cast<int>(value);
  if (number >= 0 && number < static_cast<int>(names.size()) && !names[number].empty()) {
    *out << type << "::" << names[number];
  } else {
    *out << type << "(" << number << ")";
  }
}

}  // namespace cindervale::test

namespace cindervale::ui {

inline void PrintTo(PopupId id, std::ostream* out) { test::PrintEnumerator("PopupId", id, out); }
inline void PrintTo(PopupForm form, std::ostream* out) { test::PrintEnumerator("PopupForm", form, out); }

}  // namespace cindervale::ui
