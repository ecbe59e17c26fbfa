#pragma once

#include <cstdint>
#include <string>

namespace cindervale::engine {

/// A small, fast generator whose sequence for a seed is the same on every platform. Not for secrets.
/// Tests override `Value` and `Below` to script what is drawn.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}
  virtual ~RandomSource() = default;

  std::uint64_t NextBits();
  /// Uniform in [0, 1], both ends included.
  virtual float Value();
  /// Uniform in [0, count); `count` is at least 1.
  virtual std::uint32_t Below(std::uint32_t count);

  /// `maxExclusive` is never returned; an empty range gives `min`.
  int Range(int min, int maxExclusive);
  /// Both ends included.
  float Range(float min, float max);
  double Range(double min, double max);

 private:
  std::uint64_t _state;
};

/// The game's shared random numbers, for the main thread. They differ at each launch unless seeded.
class Random {
 public:
  static RandomSource& Source();
  static float Value() { return Source().Value(); }
  static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static double Range(double min, double max) { return Source().Range(min, max); }

  /// Makes the built-in source and the GUIDs repeatable.
  static void Seed(std::uint64_t seed);
  /// Installs a source that the caller keeps alive; null is the built-in one. Returns the one it replaced.
  static RandomSource* SetSource(RandomSource* source);

  /// A version 4 GUID as 32 lower-case hexadecimal digits. Any thread; it draws nothing from `Source`.
  static std::string GuidDigits();
  /// The same in the 36-character form with hyphens.
  static std::string Guid();
};

}  // namespace cindervale::engine
