/*
 * Packs sprites and glyphs into one square texture, row by row on shelves, and answers with their
 * texture coordinates. Both `Place` methods look for an earlier copy first, then reserve room with
 * `Allocate` and fill it through `Write`, which adds the ring around the entry. Room is never
 * given back singly: `Clear` drops everything at once and raises the generation, after which
 * coordinates handed out before must not be used.
 */
#include "engine/canvas/canvas_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/text/font_face.h"

namespace cindervale::engine {
namespace {

/// Every entry is ringed by a copy of its edge, so that filtering never reaches a neighbour.
constexpr int Gutter = 1;
// Outer heights are rounded up to a multiple of this, so that entries of nearly equal height share
// a shelf: 20 texels and two gutters make 22, which becomes 24.
constexpr int ShelfStep = 8;
constexpr int LargestPicture = 1024;
/// A sprite is halved as long as that leaves it this many texels to a screen pixel.
constexpr double LeastTexelsPerPixel = 0.85;
constexpr int MostHalvings = 3;
constexpr int MostDoublings = 3;

// Shrinking rounds up, so 5 halved is 3 and a side of at least 1 never becomes 0.
int Scaled(int side, int power) { return power >= 0 ? side << power : (side + (1 << -power) - 1) >> -power; }

/// Only pixel art is ever enlarged, which keeps its squares sharp under the atlas's filtering.
int ScalePowerFor(const Texture& source, const Vec2& screenSize) {
  const double needed = std::max(screenSize.x / source.Width(), screenSize.y / source.Height()) * LeastTexelsPerPixel;
  const int highest = source.GetSampling().filter == TextureFilter::Point ? MostDoublings : 0;
  // Climbs from the smallest scale to the first that suffices. A smooth texture 400 wide and shown
  // 100 pixels wide needs 0.2125, so it passes 1/8 and stops at 1/4. The limit on size comes last
  // and may push the power below the starting one.
  int power = -MostHalvings;
  while (power < highest && std::ldexp(1.0, power) < needed) ++power;
  while (Scaled(std::max(source.Width(), source.Height()), power) > LargestPicture) --power;
  return power;
}

/// Weighted by alpha, so that the colour of clear pixels does not show.
Color32 Average(std::span<const std::uint8_t> rgba, int rowLength, const PixelRect& block) {
  unsigned sums[3] = {};
  unsigned alpha = 0;
  for (int y = block.y; y < block.y + block.height; ++y) {
    for (int x = block.x; x < block.x + block.width; ++x) {
      const std::uint8_t* pixel = &rgba[4 * (static_cast<std::size_t>(y) * rowLength + x)];
      for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * pixel[3];
      alpha += pixel[3];
    }
  }
  // Rounds to the nearest, and gives 0 for a block that is wholly clear. An opaque red pixel
  // beside a clear one averages to full red with an alpha of 128.
  const auto mean = [](unsigned sum, unsigned count) {
    return static_cast<std::uint8_t>(count == 0 ? 0 : (sum + count / 2) / count);
  };
  return {mean(sums[0], alpha), mean(sums[1], alpha), mean(sums[2], alpha), mean(alpha, block.width * block.height)};
}

Rect ToUv(const PixelRect& area) {
  const double texel = 1.0 / CanvasAtlas::Side;
  return Rect::FromSize(Vec2(area.x, area.y) * texel, Vec2(area.width, area.height) * texel);
}

}  // namespace

CanvasAtlas::CanvasAtlas() { Clear(); }

void CanvasAtlas::Clear() {
  ++_generation;
  _overflowed = false;
  _shelves.clear();
  _pictures.clear();
  _glyphs.clear();
  // The shelves are empty by now, so these two patches are sure to find room.
  _solid = PlacePlain({255, 255, 255, 255});
  _blank = PlacePlain({0, 0, 0, 0});
}

void CanvasAtlas::RefreshChanged() {
  for (auto& [key, picture] : _pictures) {
    // The expiry test must come first, because the key is a bare pointer that dangles once the
    // texture is gone. A fresh copy goes into the same area, so coordinates stay good and the
    // generation does not change.
    if (picture.source.expired() || picture.revision == key.first->Revision()) continue;
    picture.revision = key.first->Revision();
    Copy(*key.first, picture.area);
  }
}

Rect CanvasAtlas::Place(const std::shared_ptr<Texture>& source, const Vec2& screenSize) {
  const int power = ScalePowerFor(*source, screenSize);
  const std::pair<const Texture*, int> key(source.get(), power);
  const auto known = _pictures.find(key);
  // A new texture may get the address of a dead one, so an expired entry does not count as known.
  // It is replaced below, while its old area stays taken until `Clear`.
  if (known != _pictures.end() && !known->second.source.expired()) return ToUv(known->second.area);

  const std::optional<PixelRect> area = Allocate(Scaled(source->Width(), power), Scaled(source->Height(), power));
  // The blank patch is not remembered, so the next call for this texture tries again.
  if (!area) return _blank;
  Copy(*source, *area);
  _pictures[key] = {source, source->Revision(), *area};
  return ToUv(*area);
}

Rect CanvasAtlas::Place(const Glyph& glyph) {
  if (const auto known = _glyphs.find(glyph.id); known != _glyphs.end()) return known->second;

  const GreyImage& field = glyph.face->FieldOf(glyph).image;
  const std::optional<PixelRect> area = field.pixels.empty() ? std::nullopt : Allocate(field.width, field.height);
  if (!area) return _blank;
  std::vector<Color32> pixels(field.pixels.size());
  // Only alpha carries the distance field.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i].a = field.pixels[i];
  Write(*area, pixels);
  return _glyphs[glyph.id] = ToUv(*area);
}

std::optional<PixelRect> CanvasAtlas::Allocate(int width, int height) {
  const int outerWidth = width + 2 * Gutter;
  const int outerHeight = (height + 2 * Gutter + ShelfStep - 1) / ShelfStep * ShelfStep;
  // A shelf may be up to a third taller than the entry, to limit waste: an entry of 24 goes on
  // shelves of 24 to 32, but not on one of 40.
  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& open) {
    return open.height >= outerHeight && 3 * open.height <= 4 * outerHeight && open.usedWidth + outerWidth <= Side;
  });
  if (shelf == _shelves.end()) {
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (top + outerHeight > Side) {
      _overflowed = true;
      return std::nullopt;
    }
    shelf = _shelves.insert(_shelves.end(), {top, outerHeight, 0});
  }
  // The reserved strip includes the gutters, while the area returned is only the inside.
  const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + outerWidth);
  return PixelRect{x + Gutter, shelf->y + Gutter, width, height};
}

void CanvasAtlas::Write(const PixelRect& area, std::span<const Color32> pixels) {
  const PixelRect outer{area.x - Gutter, area.y - Gutter, area.width + 2 * Gutter, area.height + 2 * Gutter};
  std::vector<Color32> ringed;
  ringed.reserve(static_cast<std::size_t>(outer.width) * outer.height);
  for (int y = -Gutter; y < area.height + Gutter; ++y) {
    // Clamping repeats the outermost rows in the gutter: with a height of 4, row -1 reads row 0
    // and row 4 reads row 3.
    const auto row = pixels.subspan(std::clamp(y, 0, area.height - 1) * area.width, area.width);
    ringed.insert(ringed.end(), Gutter, row.front());
    ringed.insert(ringed.end(), row.begin(), row.end());
    ringed.insert(ringed.end(), Gutter, row.back());
  }
  _texture.Write(outer, {reinterpret_cast<const std::uint8_t*>(ringed.data()), ringed.size() * sizeof(Color32)});
}

void CanvasAtlas::Copy(const Texture& source, const PixelRect& area) {
  const std::span<const std::uint8_t> rgba = source.Pixels();
  // Divides a side into blocks without gaps: 5 texels over 3 start at 0, 1 and 3. When enlarging,
  // 2 over 4 start at 0, 0, 1 and 1, and the empty blocks are widened to one texel below, which
  // repeats each texel.
  const auto start = [](int index, int count, int side) { return index * side / count; };
  std::vector<Color32> pixels;
  pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
  for (int y = 0; y < area.height; ++y) {
    const int bottom = start(y, area.height, source.Height());
    const int height = std::max(1, start(y + 1, area.height, source.Height()) - bottom);
    for (int x = 0; x < area.width; ++x) {
      const int left = start(x, area.width, source.Width());
      const int width = std::max(1, start(x + 1, area.width, source.Width()) - left);
      pixels.push_back(Average(rgba, source.Width(), {left, bottom, width, height}));
    }
  }
  Write(area, pixels);
  // Has to follow the last read of `rgba`, which views these pixels.
  source.ReleasePixels();
}

Rect CanvasAtlas::PlacePlain(Color32 color) {
  const PixelRect area = *Allocate(1, 1);
  // One texel and its ring are enough, since both corners of the returned rectangle are its centre
  // and a quad of any size samples that one point.
  Write(area, {&color, 1});
  const Vec2 center = ToUv(area).Center();
  return {center, center};
}

}  // namespace cindervale::engine
