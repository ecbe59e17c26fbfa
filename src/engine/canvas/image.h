#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/canvas/graphic.h"

namespace cindervale::engine {

/// `Sliced` keeps the sprite's border at its size and stretches the rest. `Filled` shows a part, from the left.
enum class ImageMode : int { Simple, Sliced, Tiled, Filled };
std::span<const std::string_view> EnumNames(ImageMode);

/// A sprite in a rectangle, or a solid quad without one.
class Image final : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const std::shared_ptr<Sprite>& sprite) { Change(_sprite, sprite); }
  void SetMode(ImageMode mode) { Change(_mode, mode); }
  /// Fits a simple or filled sprite inside the rectangle, toward the pivot.
  void SetKeepAspect(bool keep) { Change(_keepAspect, keep); }
  double FillAmount() const { return _fillAmount; }
  /// Clamped.
  void SetFillAmount(double amount) { Change(_fillAmount, amount > 0 ? Clamp01(amount) : 0.0); }
  /// Borders and tiles measure 100 / (the sprite's pixels per unit x this) canvas units a pixel.
  void SetPixelsPerUnitMultiplier(double multiplier) { Change(_multiplier, multiplier); }

  void Describe(Fields& fields) override;

 private:
  void BuildMesh(CanvasMesh& mesh) const override;
  void BuildWhole(CanvasMesh& mesh, double amount) const;
  void BuildSliced(CanvasMesh& mesh) const;
  void BuildTiled(CanvasMesh& mesh) const;
  double UnitsPerPixel() const;

  std::shared_ptr<Sprite> _sprite;
  ImageMode _mode = ImageMode::Simple;
  bool _keepAspect = false;
  double _fillAmount = 1;
  double _multiplier = 1;
};

}  // namespace cindervale::engine
