#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/layer.h"

// Checks at compile time that a list of names matches an enumeration: one name for each value from 0 up, in order, and
// no value past the end. Put one beside each list:
//   static_assert(NamesMatchEnum<WeaponKind>(WeaponKindNames));
namespace cindervale::engine {

/// How the list may spell an enumerator: exactly, or in any letter case with underscores between its words
/// ("play_start" for `PlayStart`).
enum class NameSpelling : int { Exact, Loose };

namespace enum_names_detail {

/// The compiler's own spelling of the value: "[with auto V = ns::E::Single; ...]" or "[V = ns::E::Single]", and
/// "(ns::E)2" where the value has no enumerator.
template <auto V>
consteval std::string_view ValueText() {
  const std::string_view text = __PRETTY_FUNCTION__;
  const std::size_t start = text.find("V = ") + 4;
  return text.substr(start, text.find_first_of(";]", start) - start);
}

/// The enumerator's name, or "" when the value has none. A cast names nothing after its closing parenthesis, where
/// "(anonymous namespace)::E::Single" does.
template <auto V>
consteval std::string_view EnumeratorName() {
  const std::string_view text = ValueText<V>();
  const bool cast = !text.empty() && text.front() == '(' && text.find("::", text.rfind(')')) == std::string_view::npos;
  if (text.empty() || cast) return {};
  const std::size_t colons = text.rfind("::");
  return colons == std::string_view::npos ? text : text.substr(colons + 2);
}

consteval char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

consteval bool SameName(std::string_view enumerator, std::string_view name, NameSpelling spelling) {
  if (spelling == NameSpelling::Exact) return enumerator == name;
  std::size_t at = 0;
  for (const char c : name) {
    if (c == '_') continue;
    if (at == enumerator.size() || Lower(enumerator[at]) != Lower(c)) return false;
    ++at;
  }
  return !enumerator.empty() && at == enumerator.size();
}

template <class E, std::size_t... I>
consteval bool Matches(const std::string_view* names, NameSpelling spelling, std::index_sequence<I...>) {
  return (SameName(EnumeratorName<static_cast<E>(I)>(), names[I], spelling) && ...) &&
         EnumeratorName<static_cast<E>(sizeof...(I))>().empty();
}

}  // namespace enum_names_detail

template <class E, std::size_t N>
consteval bool NamesMatchEnum(const std::array<std::string_view, N>& names,
                              NameSpelling spelling = NameSpelling::Exact) {
  return enum_names_detail::Matches<E>(names.data(), spelling, std::make_index_sequence<N>());
}

template <class E, std::size_t N>
consteval bool NamesMatchEnum(const std::string_view (&names)[N], NameSpelling spelling = NameSpelling::Exact) {
  return enum_names_detail::Matches<E>(names, spelling, std::make_index_sequence<N>());
}

/// The names of a table with a row for each value, whose rows hold an `id` and a `name`.
template <class Row, std::size_t N>
consteval std::array<std::string_view, N> RowNames(const Row (&rows)[N]) {
  std::array<std::string_view, N> names{};
  for (std::size_t i = 0; i < N; ++i) names[i] = rows[i].name;
  return names;
}

/// Whether each row of such a table sits at its value.
template <class Row, std::size_t N>
consteval bool RowsInValueOrder(const Row (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].id) != i) return false;
  }
  return true;
}

}  // namespace cindervale::engine
