/*
 * Turns a sprite, or a plain colour, into quads of a canvas mesh. `BuildMesh` picks a builder by
 * mode and by what the sprite offers, falling back to one whole quad. Each builder starts from the
 * local rectangle, has the mesh prepare the picture for a drawn size, and pairs pieces of the
 * rectangle with parts of that picture.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

constexpr double ReferencePixelsPerUnit = 100;
constexpr double LeastMultiplier = 0.01;
/// Tiles grow rather than outnumber this along a side.
constexpr double MostTiles = 64;

/// The four cuts of a nine-slice along one axis. Borders that would overlap shrink to meet.
std::array<double, 4> Cuts(double from, double to, double lowBorder, double highBorder) {
  // Borders of 30 and 10 in a length of 20 shrink by 0.5 to 15 and 5, so the middle slice is empty
  // and `BuildSliced` skips it.
  const double shrink = lowBorder + highBorder > to - from ? (to - from) / (lowBorder + highBorder) : 1;
  return {from, from + lowBorder * shrink, to - highBorder * shrink, to};
}

}  // namespace

std::span<const std::string_view> EnumNames(ImageMode) {
  static constexpr std::string_view Names[] = {"Simple", "Sliced", "Tiled", "Filled"};
  static_assert(NamesMatchEnum<ImageMode>(Names));
  return Names;
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite)("mode", _mode)("keepAspect", _keepAspect)("fill", _fillAmount)("multiplier", _multiplier);
}

void Image::BuildMesh(CanvasMesh& mesh) const {
  if (GetRect().LocalRect().IsEmpty()) return;
  // Without a border there is nothing to slice. The sliced and tiled builders dereference
  // `_sprite`, so they must not be reached without one.
  if (_sprite && _mode == ImageMode::Sliced && _sprite->Border() != Vec4(0)) return BuildSliced(mesh);
  if (_sprite && _mode == ImageMode::Tiled) return BuildTiled(mesh);
  BuildWhole(mesh, _mode == ImageMode::Filled ? Clamp01(_fillAmount) : 1);
}

void Image::BuildWhole(CanvasMesh& mesh, double amount) const {
  if (amount <= 0) return;
  Rect rect = GetRect().LocalRect();
  if (_sprite && _keepAspect) {
    // A 200 x 100 sprite in a 100 x 100 rectangle gives room (0.5, 1); the smaller factor makes it
    // 100 x 50.
    const Vec2 room = rect.Size() / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(room.x, room.y);
    rect = Rect::FromSize(-size * GetRect().Pivot(), size);
  }

  const CanvasMesh::Picture picture = mesh.Prepare(_sprite.get(), rect.Size());
  // Position and picture are cut by the same amount, which uncovers the sprite rather than
  // squeezing it.
  rect.max.x = Lerp(rect.min.x, rect.max.x, amount);
  mesh.AddQuad(CornersOf(rect), picture.Part({{0, 0}, {amount, 1}}), GetColor());
}

void Image::BuildSliced(CanvasMesh& mesh) const {
  const Rect rect = GetRect().LocalRect();
  const Vec2 pixels = _sprite->Size();
  const Vec4& border = _sprite->Border();
  const Vec4 drawn = border * UnitsPerPixel();
  const auto xs = Cuts(rect.min.x, rect.max.x, drawn.x, drawn.z);
  const auto ys = Cuts(rect.min.y, rect.max.y, drawn.y, drawn.w);
  const auto us = Cuts(0, 1, border.x / pixels.x, border.z / pixels.x);
  const auto vs = Cuts(0, 1, border.y / pixels.y, border.w / pixels.y);

  const CanvasMesh::Picture picture = mesh.Prepare(_sprite.get(), pixels * UnitsPerPixel());
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
      if (slice.IsEmpty()) continue;
      mesh.AddQuad(CornersOf(slice), picture.Part({{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}), GetColor());
    }
  }
}

void Image::BuildTiled(CanvasMesh& mesh) const {
  const Rect rect = GetRect().LocalRect();
  const Vec2 tile = glm::max(_sprite->Size() * UnitsPerPixel(), rect.Size() / MostTiles);
  const CanvasMesh::Picture picture = mesh.Prepare(_sprite.get(), tile);
  for (int y = 0; y * tile.y < rect.Height(); ++y) {
    for (int x = 0; x * tile.x < rect.Width(); ++x) {
      // The last cells are cropped: with tiles of 100 across 250, the third is 50 wide and shows
      // half the picture.
      const Rect cell = rect.Intersection({rect.min + Vec2(x, y) * tile, rect.min + Vec2(x + 1, y + 1) * tile});
      mesh.AddQuad(CornersOf(cell), picture.Part({{0, 0}, cell.Size() / tile}), GetColor());
    }
  }
}

double Image::UnitsPerPixel() const {
  // The floor keeps a zero or negative multiplier from dividing by zero or flipping the sign.
  return ReferencePixelsPerUnit / (_sprite->PixelsPerUnit() * std::max(_multiplier, LeastMultiplier));
}

}  // namespace cindervale::engine
