#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cindervale::engine {

/// The SHA-256 digest of the bytes, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// Bytes fit for secrets. Throws when the system has none to give.
std::vector<std::uint8_t> SecureRandomBytes(std::size_t count);

/// Two lower-case digits per byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

}  // namespace cindervale::engine
