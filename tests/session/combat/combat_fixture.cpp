/*
 * Builds the small world in which the combat tests run: a camera as the player, a weapon rig with
 * empty hands, an open round and enemies without a wave to spawn them. FiringRange takes the place
 * of the game's own loop and updates the combat parts once a frame. The helpers place enemies,
 * equip weapons and run frames until shots have been fired, which the constructor counts through
 * the FireFeedback event.
 */
#include "combat_fixture.h"

#include "content/content_statics.h"
#include "content/local_save_service.h"
#include "content/soft_launch_content.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/template.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/world_setup.h"

namespace cindervale::session {

// The order matters: input is read before the guns fire, and the aimed world points are worked out
// again after the camera has moved, so that reticles and weapon models follow the view of this
// frame.
void FiringRange::OnUpdate() {
  const double delta = Time::Delta();
  combat.manualAim.UpdateManualAimInput();
  combat.firing.UpdateFiring(delta);
  combat.camera.UpdateAttackCamera(delta);
  combat.manualAim.RefreshManualAimWorldPoints();
  combat.reticles.UpdateAimFeedback(delta);
  combat.motion.UpdateWeaponPresentation(delta);
}

// Runs from the constructor's initialiser list, because state and combat are references into the
// range that it returns. The world's statics are reset and its components registered before any
// node is made.
FiringRange& CombatTest::OpenRange() {
  SetRule("ExplosiveHitRadius", "4");
  ResetWorldStatics();
  RegisterWorldComponents();
  LocalSaveService::Load();
  Node& node = Node::Create("Range");
  node.Add<SoftLaunchBattleView>();
  return node.Add<FiringRange>();
}

CombatTest::CombatTest() : range(OpenRange()), state(range.state), combat(range.combat) {
  Node& player = Node::Create("Camera");
  player.SetPosition({0, PlayerHeight, 0});
  player.SetRotation(Euler(AttackCamera::CameraDownwardAngle, 0, 0));
  state.Stage.Player = player;
  state.Stage.MainCamera = player.Add<Camera>();
  state.Stage.MainCamera->fieldOfView = 70;
  Resources::Load<Template>("Scenes/FirstPersonWeapons")->Instantiate(&player);

  // Clears the hands before the models are built, so that a test fires nothing but what it equips.
  state.Progress().EquippedWeaponIds.fill(PlayerProgress::NoWeapon);
  combat.rig.BuildWeaponModels();
  state.Round.Open(1, 60);
  state.Round.WaveEngaged = true;
  state.Events.FireFeedback.Subscribe([this] { ++shots; });
}

EnemyActor& CombatTest::AddEnemy(double x, double depth) {
  Node& node = Node::Create("Enemy");
  node.SetPosition({x, 0, depth});
  auto& enemy = node.Add<EnemyActor>();
  enemy.Initialize(nullptr, SoftLaunchContent::GetEnemy(SoftLaunchContent::GetStage(1).EnemyA),
                   InfiniteNumber::FromDouble(EnemyHealth), 1, false);
  // Combat finds its targets through this list, so an enemy that was merely created would be
  // neither aimed at nor hit.
  state.Enemies->emplace_back(enemy);
  return enemy;
}

void CombatTest::Provoke(EnemyActor& enemy) {
  enemy.CreepTowardPlayer(FrameSeconds, enemy.GroundPoint().z - EnemyActor::CloseStandoffDepth);
  // A failure here leaves this helper but not the test that called it, which goes on.
  ASSERT_TRUE(enemy.IsCloseAttackThreat());
}

double CombatTest::DamageTaken(const EnemyActor& enemy) {
  const InfiniteNumber health = enemy.HealthValue();
  // Health is kept as mantissa and power of ten: 9.5 with exponent 1 is 95. Rounding to
  // thousandths removes the error of that conversion, so an untouched enemy gives exactly 0.
  return std::round((EnemyHealth - health.Mantissa() * std::pow(10.0, health.Exponent())) * 1000) / 1000;
}

const WeaponDefinition& CombatTest::Equip(int slot, WeaponKind kind, WeaponGrade grade) {
  PlayerProgress& progress = state.Progress();
  const int id = progress.AddWeapon(kind, grade);
  // A new weapon goes into the bag first; its cell is cleared so that the weapon isn't in the bag
  // and in a hand at once.
  progress.ClearWeaponBagCellOf(id);
  progress.EquippedWeaponIds[slot] = id;
  combat.rig.RefreshWeaponModels();
  return SoftLaunchContent::GetWeapon(kind, grade);
}

// The count is the total since the fixture was built, not the number of further shots. Gives up
// after 30 seconds, and also fails if two guns firing in one frame overshoot it.
double CombatTest::RunUntilShots(int count) {
  const double start = Time::Now();
  while (shots < count && Time::Now() - start < 30) Step();
  EXPECT_EQ(shots, count);
  return Time::Now() - start;
}

double CombatTest::AimError(int slot, const Vec3& point) const {
  // The rig's mounts are indexed by visual slot, which need not equal the weapon slot, so the slot
  // is translated first.
  const Node& muzzle = *combat.rig.Mounts().at(combat.rig.VisualSlotOf(slot)).muzzle;
  return AngleBetween(muzzle.Forward(), point - muzzle.Position());
}

}  // namespace cindervale::session
