#pragma once

#include <optional>

#include "content/shared/definitions.h"
#include "world/art/art_references.h"
#include "world/art/enemy_art_choice.h"
#include "world/enemies/enemy_health_bar.h"
#include "world/enemies/enemy_surroundings.h"
#include "world/enemies/hit_box.h"

namespace cindervale::engine {
class MeshRenderer;
}

namespace cindervale::world {

class EnemyArtRig;

/// The body of an enemy, beneath the enemy's node: a sprite that faces the camera; failing that a catalogue model;
/// failing that a creature made of primitives. What a kind of body cannot show is ignored.
class EnemyVisual {
 public:
  /// A sprite needs the surroundings' view.
  EnemyVisual(Node& enemy, const EnemyDefinition& definition, const EnemyArtChoice& choice,
              const EnemySurroundings& around);
  /// No body in the world, for an enemy that is drawn elsewhere.
  EnemyVisual(Node& enemy, bool isBoss);

  bool HasBody() const { return static_cast<bool>(_worldVisual); }

  /// From where it stands at rest, in the enemy's space.
  void SetOffset(const Vec3& offset);
  /// Times its scale at rest.
  void SetScale(const Vec3& factor);

  // For sprites.
  bool IsSprite() const { return static_cast<bool>(_spriteRenderer); }
  /// Does nothing without a camera.
  void FaceCamera(const Camera* camera);
  /// Positive `stretch` makes it taller and thinner.
  void SetSway(double tiltDegrees, double stretch);
  void SetFlash(double amount);
  void SetOpacity(double opacity);

  // For models and creatures, in place of the flash.
  void Glow();
  void CoolGlow(double delta);

  Vec3 AimPoint() const;
  Vec3 FootPoint() const;
  double FootEmbedDepth() const;
  /// Null for a creature, and for a model with nothing visible.
  const HitBox* GetHitBox() const { return _hitBox && _hitBox->node ? &*_hitBox : nullptr; }
  EnemyHealthBar::Mount HealthBarMount() const;

 private:
  bool BuildSprite(const EnemyArtChoice& choice, const EnemySurroundings& around);
  bool BuildFromTemplate(int enemyId);
  void TakeOwnHitMaterial(Node& model);
  double SizeFactor() const;

  Handle<Node> _enemy;
  bool _isBoss;
  Handle<Node> _worldVisual;
  Vec3 _worldVisualRestScale{1};
  std::optional<HitBox> _hitBox;
  double _catalogGroundEmbedDepth = 0;

  Handle<MeshRenderer> _spriteRenderer;
  double _appliedFlashAmount = NotANumber;
  Quat _appliedFacing{NotANumber, 0, 0, 0};

  Handle<EnemyArtRig> _enemyArtRig;
  MaterialRef _bodyMaterial;
};

}  // namespace cindervale::world
