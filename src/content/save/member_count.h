#pragma once

#include <cstddef>
#include <type_traits>

// Counts a plain record's members at compile time, so that a list of them written by hand can be checked against the
// record itself.
namespace cindervale::content {
namespace detail {

/// Stands in for a value of any member's type, a text, a list or an array of numbers alike.
struct AnyMember {
  template <class T>
  operator T() const;
};

template <class T, class... Values>
concept BracedFrom = requires(Values... values) {
  T{values...};
};

template <class T, class... Values>
constexpr std::size_t CountMembers() {
  if constexpr (BracedFrom<T, Values..., AnyMember>) {
    return CountMembers<T, Values..., AnyMember>();
  } else {
    return sizeof...(Values);
  }
}

}  // namespace detail

/// The number of members of an aggregate without bases or C arrays: the most values it can be braced from.
template <class T>
requires std::is_aggregate_v<T>
constexpr std::size_t MemberCount() { return detail::CountMembers<T>(); }

}  // namespace cindervale::content
