/*
 * Converts a coverage image into a smaller image of signed distances. Pixels are seeded with a
 * squared distance to the edge, and two transforms spread the seeds, one measuring to ink and one
 * to paper. The difference of their roots, positive inside, is averaged over blocks and scaled
 * around mid grey.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace cindervale::engine {
namespace {

// Marks a pixel without a seed and also serves as infinity for the stretches in `Sweep`.
constexpr float Far = 1e9f;

/// The exact squared distance transform, by the lower envelope of one parabola per pixel, along columns and then rows.
class DistanceTransform {
 public:
  DistanceTransform(int width, int height)
      : _width(width),
        _height(height),
        _heights(std::max(width, height)),
        _roots(_heights.size()),
        _starts(_heights.size() + 1) {}

  void Apply(std::vector<float>& squares) {
    for (int x = 0; x < _width; ++x) Sweep(&squares[x], _width, _height);
    for (int y = 0; y < _height; ++y) Sweep(&squares[y * _width], 1, _width);
  }

 private:
  void Sweep(float* line, int stride, int length) {
    int last = -1;
    for (int i = 0; i < length; ++i) {
      // Copied because the second loop overwrites the line while it still needs the old values.
      _heights[i] = line[i * stride];
      if (_heights[i] >= Far) continue;
      // Drops earlier parabolas that the new one undercuts from their very start; what remains is
      // lowest from its `_starts` up to the next.
      float start = -Far;
      while (last >= 0 && (start = Crossing(_roots[last], i)) <= _starts[last]) --last;
      _roots[++last] = i;
      _starts[last] = start;
    }
    // A line without seeds stays `Far`; the row pass may still fill it from other columns.
    if (last < 0) return;

    _starts[last + 1] = Far;
    for (int i = 0, k = 0; i < length; ++i) {
      while (_starts[k + 1] < static_cast<float>(i)) ++k;
      const int offset = i - _roots[k];
      line[i * stride] = _heights[_roots[k]] + static_cast<float>(offset * offset);
    }
  }

  // Where parabola `b` becomes lower than `a`. Equal heights at 2 and 6 give (36 - 4) / 8 = 4, the
  // midpoint.
  float Crossing(int a, int b) const {
    return (_heights[b] - _heights[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
  }

  int _width;
  int _height;
  std::vector<float> _heights;
  std::vector<int> _roots;
  std::vector<float> _starts;
};

/// A partly covered pixel knows how far the edge is from its centre, which gives the field sub-pixel accuracy.
float SeedFor(int coverage) {
  if (coverage == 0) return Far;
  // A coverage of 51 gives 0.5 - 0.2 = 0.3, stored as 0.09; half covered or more gives 0.
  const float gap = std::max(0.0f, 0.5f - static_cast<float>(coverage) / 255);
  return gap * gap;
}

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, int spread) {
  std::vector<float> toInk(coverage.pixels.size());
  std::vector<float> toPaper(coverage.pixels.size());
  std::ranges::transform(coverage.pixels, toInk.begin(), SeedFor);
  std::ranges::transform(coverage.pixels, toPaper.begin(), [](int value) { return SeedFor(255 - value); });
  DistanceTransform transform(coverage.width, coverage.height);
  transform.Apply(toInk);
  transform.Apply(toPaper);

  GreyImage field{coverage.width / reduction, coverage.height / reduction, {}};
  std::vector<float> sums(field.width * field.height);
  for (int y = 0, i = 0; y < coverage.height; ++y) {
    float* row = &sums[y / reduction * field.width];
    for (int x = 0; x < coverage.width; ++x, ++i) row[x / reduction] += std::sqrt(toPaper[i]) - std::sqrt(toInk[i]);
  }

  // Two factors of `reduction` average the block, the third turns source pixels into result
  // pixels. With 3 and 8 the divisor is 216: 24 source pixels inside sum to 9 * 24 = 216, which
  // adds 127.5 and reaches white.
  const float sumToValue = 127.5f / static_cast<float>(reduction * reduction * reduction * spread);
  field.pixels.reserve(sums.size());
  for (const float sum : sums) {
    field.pixels.push_back(static_cast<std::uint8_t>(std::clamp(128 + sum * sumToValue, 0.0f, 255.0f)));
  }
  return field;
}

}  // namespace cindervale::engine
