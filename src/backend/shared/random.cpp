/*
 * Seeds a new generator from the system's random device for every draw, so calls share no
 * generator state.
 */
#include "backend/shared/random.h"

#include <cmath>
#include <random>

#include "engine/core/random.h"

namespace cindervale::backend {
namespace {

engine::RandomSource NewGenerator() { return engine::RandomSource(std::random_device()()); }

}  // namespace

int Random::Range(int min, int max) { return NewGenerator().Range(min, max); }

// `nextafter` moves the upper bound one float towards `min`; equal bounds stay equal.
float Random::Range(float min, float max) { return NewGenerator().Range(min, std::nextafter(max, min)); }

}  // namespace cindervale::backend
