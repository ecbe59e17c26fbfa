#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace cindervale::engine {

class Sprite;

/// A sprite in its node's x-y plane. The sprite is the material's "_MainTex" and the colour its "_InstanceColor";
/// without a material it is unlit, blended and not bent.
class SpriteRenderer final : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  void Describe(Fields& fields) override;
  void Submit(DrawListBuilder& builder) override;

 private:
  Bounds ContentBounds() const override;

  std::shared_ptr<Sprite> _sprite;
  Color _color = Color::White;
};

}  // namespace cindervale::engine
