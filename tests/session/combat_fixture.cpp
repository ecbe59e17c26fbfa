/*
 * Builds the combat tests' world, runs the combat parts in a fixed order on each update, and
 * counts heap requests through replaced global allocation functions. The constructor sets up
 * content, view, player rig and round, and subscribes the shot counter. The helpers then place
 * enemies, equip guns and step time until enough shots are counted. Counting is switched on only
 * inside CountAllocations, while the allocation functions themselves serve the whole program.
 */
#include "session/combat_fixture.h"

#include <cstdlib>
#include <new>

#include "content/content_statics.h"
#include "content/local_save_service.h"
#include "content/soft_launch_content.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/template.h"
#include "world/audio/game_audio.h"
#include "world/audio/game_audio_service.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/world_setup.h"

namespace {

// Both are per thread, so what other threads allocate while a piece of work is measured does not
// enter its count.
thread_local bool countingAllocations = false;
thread_local int allocations = 0;

void* CountedAllocation(std::size_t size) noexcept {
  if (countingAllocations) ++allocations;
  // malloc may answer null for zero bytes, which the caller would take for a lack of memory, so at
  // least one byte is asked for.
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// The whole test program allocates through these, so that a test can count what a piece of work asks for. Every
// unaligned form is replaced, so that no memory is given by one allocator and taken back by another.
void* operator new(std::size_t size) {
  if (void* memory = CountedAllocation(size)) return memory;
  throw std::bad_alloc();
}
// Forwards to the single form, which counts the request once and throws on failure.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return CountedAllocation(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }

namespace cindervale::session {

// The count starts at zero on each call. The std::function is built by the caller beforehand, so
// its own memory is not counted.
int CountAllocations(const std::function<void()>& work) {
  allocations = 0;
  countingAllocations = true;
  work();
  countingAllocations = false;
  return allocations;
}

// The order matters: input is read before the guns fire, and the manual aim points are refreshed
// after the camera update and before the reticles are drawn from the new state.
void FiringRange::OnUpdate() {
  const double delta = Time::Delta();
  combat.manualAim.UpdateManualAimInput();
  combat.firing.UpdateFiring(delta);
  combat.camera.UpdateAttackCamera(delta);
  combat.manualAim.RefreshManualAimWorldPoints();
  combat.reticles.UpdateAimFeedback(delta);
  combat.motion.UpdateWeaponPresentation(delta);
}

// Runs from the constructor's initializer list, before `range`, `state` and `combat` are bound, so
// it may use only the base class and what it creates itself.
FiringRange& CombatTest::OpenRange() {
  SetRule("ExplosiveHitRadius", "4");
  ResetWorldStatics();
  RegisterWorldComponents();
  LocalSaveService::Load();
  Node& node = Node::Create("Range");
  node.Add<SoftLaunchBattleView>();
  return node.Add<FiringRange>();
}

// `state` and `combat` are references into the range. Members are initialized in the order of
// their declaration, so `range` has to stay declared first.
CombatTest::CombatTest() : range(OpenRange()), state(range.state), combat(range.combat) {
  Node& player = Node::Create("Camera");
  player.SetPosition({0, PlayerHeight, 0});
  player.SetRotation(Euler(AttackCamera::CameraDownwardAngle, 0, 0));
  state.Stage.Player = player;
  state.Stage.MainCamera = player.Add<Camera>();
  state.Stage.MainCamera->fieldOfView = 70;
  range.GetNode().Get<SoftLaunchBattleView>()->UseSurroundings(
      {.camera = state.Stage.MainCamera, .audio = GameAudio::Service()});
  Resources::Load<Template>("Scenes/FirstPersonWeapons")->Instantiate(&player);

  // A new record may come with a weapon in hand. Clearing the slots leaves only the guns that a
  // test equips itself.
  state.Progress().EquippedWeaponIds.fill(PlayerProgress::NoWeapon);
  combat.rig.BuildWeaponModels();
  state.Round.Open(1, 60);
  state.Round.WaveEngaged = true;
  // Counts fire events, not hits, so a shot that misses counts too.
  state.Events.FireFeedback.Subscribe([this] { ++shots; });
}

EnemyActor& CombatTest::AddEnemy(double x, double depth) {
  Node& node = Node::Create("Enemy");
  node.SetPosition({x, 0, depth});
  auto& enemy = node.Add<EnemyActor>();
  const EnemySurroundings around{{.camera = state.Stage.MainCamera, .audio = GameAudio::Service()},
                                 SoftLaunchBattleView::Instance()};
  enemy.Initialize(nullptr, around, SoftLaunchContent::GetEnemy(SoftLaunchContent::GetStage(1).EnemyA),
                   InfiniteNumber::FromDouble(EnemyHealth), 1, false);
  // The enemy also has to join the session's list, as clearing that list is how tests take targets
  // away.
  state.Enemies->emplace_back(enemy);
  return enemy;
}

void CombatTest::Provoke(EnemyActor& enemy) {
  // Covers the whole way to the standoff depth in one frame's call, as the distance passed is the
  // enemy's depth less that depth.
  enemy.CreepTowardPlayer(FrameSeconds, enemy.GroundPoint().z - EnemyActor::CloseStandoffDepth);
  ASSERT_TRUE(enemy.IsCloseAttackThreat());
}

double CombatTest::DamageTaken(const EnemyActor& enemy) {
  const InfiniteNumber health = enemy.HealthValue();
  // Health is a mantissa times a power of ten: 9.975 and 3 make 9975, so 25 was taken. Rounding to
  // thousandths hides the error of the conversion.
  return std::round((EnemyHealth - health.Mantissa() * std::pow(10.0, health.Exponent())) * 1000) / 1000;
}

// Puts a new weapon straight into the slot, freeing the bag cell that AddWeapon gave it. The
// slot's former weapon is overwritten there but stays in the record. The answer is the shared
// definition, not the saved weapon.
const WeaponDefinition& CombatTest::Equip(int slot, WeaponKind kind, WeaponGrade grade) {
  PlayerProgress& progress = state.Progress();
  const int id = progress.AddWeapon(kind, grade);
  progress.ClearWeaponBagCellOf(id);
  progress.EquippedWeaponIds[slot] = id;
  combat.rig.RefreshWeaponModels();
  return SoftLaunchContent::GetWeapon(kind, grade);
}

// The count is a total since the test began, so one already reached takes no step and answers 0.
// Two guns firing in one step can overshoot it, which fails the check, as does running out of the
// 30 seconds.
double CombatTest::RunUntilShots(int count) {
  const double start = Time::Now();
  while (shots < count && Time::Now() - start < 30) Step();
  EXPECT_EQ(shots, count);
  return Time::Now() - start;
}

double CombatTest::AimError(int slot, const Vec3& point) const {
  const Node& muzzle = *combat.rig.Mounts().at(combat.rig.VisualSlotOf(slot)).muzzle;
  return AngleBetween(muzzle.Forward(), point - muzzle.Position());
}

}  // namespace cindervale::session
