/*
 * Supplies the game's random numbers and its GUIDs from separate streams. Game draws go to the
 * installed source or, without one, to a built-in generator seeded from secure bytes on first use.
 * GUIDs use secure bytes until `Seed` is called, then a seeded generator of their own behind a
 * mutex. The ranges draw through the virtual `Value` and `Below`, so an override shapes them too.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/crypto.h"

namespace cindervale::engine {
namespace {

constexpr std::size_t GuidBytes = 16;

RandomSource* installedSource = nullptr;
std::mutex guidMutex;
std::optional<RandomSource> seededGuids;

std::uint64_t FreshSeed() {
  std::uint64_t seed = 0;
  for (const std::uint8_t byte : SecureRandomBytes(sizeof seed)) seed = seed << 8 | byte;
  return seed;
}

RandomSource& BuiltInSource() {
  static RandomSource source(FreshSeed());
  return source;
}

std::vector<std::uint8_t> NextGuidBytes() {
  const std::scoped_lock lock(guidMutex);
  if (!seededGuids) return SecureRandomBytes(GuidBytes);
  std::vector<std::uint8_t> bytes(GuidBytes);
  std::ranges::generate(bytes, [] { return static_cast<std::uint8_t>(seededGuids->NextBits()); });
  return bytes;
}

}  // namespace

// SplitMix64. The standard distributions are avoided because their results differ between standard libraries.
std::uint64_t RandomSource::NextBits() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

float RandomSource::Value() {
  constexpr std::uint64_t Steps = (1 << 24) - 1;
  // `Steps` is both mask and divisor, so 24 set bits give exactly 1. A float holds every integer
  // up to 2^24, so the conversion loses nothing.
  return static_cast<float>(NextBits() & Steps) / Steps;
}

std::uint32_t RandomSource::Below(std::uint32_t count) { return static_cast<std::uint32_t>(NextBits() % count); }

int RandomSource::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // In 64 bits the width cannot overflow: from -2147483648 to 2147483647 it is 4294967295, which
  // still fits the unsigned 32-bit count.
  const std::int64_t first = min;
  return static_cast<int>(first + Below(static_cast<std::uint32_t>(maxExclusive - first)));
}

float RandomSource::Range(float min, float max) { return std::lerp(min, max, Value()); }

double RandomSource::Range(double min, double max) { return std::lerp(min, max, static_cast<double>(Value())); }

RandomSource& Random::Source() { return installedSource ? *installedSource : BuiltInSource(); }

void Random::Seed(std::uint64_t seed) {
  // An installed source is not reseeded and stays in use.
  BuiltInSource() = RandomSource(seed);
  const std::scoped_lock lock(guidMutex);
  // The complement starts the GUIDs from another state than the game's numbers, so the two do not
  // begin with the same draws.
  seededGuids.emplace(~seed);
}

RandomSource* Random::SetSource(RandomSource* source) { return std::exchange(installedSource, source); }

std::string Random::GuidDigits() {
  std::vector<std::uint8_t> bytes = NextGuidBytes();
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // variant
  return ToHex(bytes);
}

std::string Random::Guid() {
  std::string text = GuidDigits();
  // Each position counts the hyphens already put in: the second goes at 8 + 1 + 4 = 13.
  for (const std::size_t at : {8, 13, 18, 23}) text.insert(at, 1, '-');
  return text;
}

}  // namespace cindervale::engine
