#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/shared/enums.h"
#include "content/shared/infinite_number.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/art/art_references.h"
#include "world/effects/effect_surroundings.h"

namespace cindervale::ui {
struct UiPlayerHitFeedbackProfile;
}

namespace cindervale::world {

class DamageTextTarget;
class EnemyBillboards;

/// What the battle shows on canvases: health bars, damage numbers, hit particles, rewards, coins and the red edge of a
/// hit on the player. World points are on the unbent road. All but the red edge run on scaled time. It sees the battle
/// through the camera and hears it on the audio of its surroundings, given by whoever makes it.
class SoftLaunchBattleView final : public Component {
 public:
  static constexpr Color Gold = Color::Hex(0xFFD24C);

  /// The live view; null when there is none, and nothing is shown then.
  static SoftLaunchBattleView* Instance();
  static const ui::UiPlayerHitFeedbackProfile& PlayerHitFeedback();

  SoftLaunchBattleView();
  ~SoftLaunchBattleView() override;

  /// Given by whoever makes the view, before it shows anything. Without a live camera nothing is projected or traced
  /// and numbers and coins face the world's axes; without the audio, coins are silent. Its random source goes unused.
  void UseSurroundings(const EffectSurroundings& around);

  void ShowPlayerHit();

  /// The number follows `target`, if there is one, for as long as that lives. An amount of zero shows nothing.
  void ShowDamage(DamageTextTarget* target, const Vec3& worldPosition, InfiniteNumber amount, bool critical);
  void ShowDamage(DamageTextTarget* target, InfiniteNumber amount, bool critical);
  void ShowDamage(const Vec3& worldPosition, InfiniteNumber amount, bool critical) {
    ShowDamage(nullptr, worldPosition, amount, critical);
  }
  void ShowDamage(const Vec3& worldPosition, float amount, bool critical) {
    ShowDamage(worldPosition, InfiniteNumber::FromDouble(amount), critical);
  }
  static std::string FormatDamage(InfiniteNumber amount) { return amount.ToAbbreviatedString(); }

  void ShowHitParticles(const Vec3& worldPosition, Color targetColor, bool critical);

  /// A pop of gems.
  void ShowReward(const Vec3& worldPosition, std::int64_t amount);
  /// An icon size of 0 fits the icon to the pop.
  void ShowReward(const Vec3& worldPosition, std::int64_t amount, const SpriteRef& iconSprite, Color amountColor,
                  double iconSize);
  /// A pop of gold and a coin that drops on the road; ten coins when lavish.
  void ShowCoinReward(const Vec3& worldPosition, const Vec3& groundWorldPosition, std::int64_t amount, bool lavish);

  /// A tracer line from the bottom of the screen; none without a live camera.
  void PlayShot(const Vec3& targetWorld, WeaponKind kind);

  /// Where the camera sees a point, in the overlay's own units; zero without a live camera.
  Vec2 Project(const Vec3& worldPosition) const;
  /// How large a monster drawn flat on the overlay would be at that depth.
  static double PerspectiveScale(double depth, bool boss);

  /// The world-space layer that enemies put their bars on. One of its units is 0.01 world units.
  Node* HealthBarLayer() const;
  /// Hidden while enemies are drawn in the world.
  Node* EnemyLayer() const;
  /// Whether enemies made from now on are drawn flat on `EnemyLayer` instead of in the world. Never in the game.
  bool UsesCanvasEnemies() const { return _usesCanvasEnemies; }
  /// For tests. Shows or hides `EnemyLayer` with it.
  void UseCanvasEnemiesForTests(bool use);
  EnemyBillboards& Billboards();

 private:
  struct Effects;

  void OnWake() override;
  void OnDestroy() override;

  std::unique_ptr<Effects> _effects;
  bool _usesCanvasEnemies = false;
};

}  // namespace cindervale::world
