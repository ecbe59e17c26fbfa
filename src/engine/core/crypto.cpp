/*
 * Wraps OpenSSL's hashing and random generator, turning their failures into exceptions so that no
 * caller goes on with an unfilled buffer.
 */
#include "engine/core/crypto.h"

#include <array>
#include <stdexcept>

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace cindervale::engine {

std::string Sha256Hex(std::string_view bytes) {
  std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
  if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data())) {
    throw std::runtime_error("SHA-256 is unavailable.");
  }
  return ToHex(digest);
}

std::vector<std::uint8_t> SecureRandomBytes(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  // Only a result of 1 means success. A count of 0 returns an empty vector without asking the
  // generator.
  if (count > 0 && RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1) {
    throw std::runtime_error("Secure random bytes are unavailable.");
  }
  return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  // The high half of the byte comes first, so 0x3A gives "3a".
  for (const std::uint8_t byte : bytes) text += {Digits[byte >> 4], Digits[byte & 0x0F]};
  return text;
}

}  // namespace cindervale::engine
