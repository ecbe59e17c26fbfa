#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/saturate.h"
#include "session/layer.h"

namespace cindervale::session {

/// Adds to a purse or a counter, which stays full where plain addition would wrap it to nothing.
template <std::signed_integral T>
constexpr void Credit(T& total, std::type_identity_t<T> amount) {
  total = SaturatingAdd(total, amount);
}

/// The record keeps what is owned or claimed as bits. An index outside 0 to `count` - 1 reads as clear.
constexpr bool HasBit(int mask, int index, int count) {
  return index >= 0 && index < count && (mask >> index & 1) != 0;
}
constexpr void SetBit(int& mask, int index) { mask |= 1 << index; }

}  // namespace cindervale::session
