/*
 * Holds the sound data as compile-time tables: a mix row for each effect and a clip name for each
 * music track. The tables stay private to this file's unnamed namespace and callers get read-only
 * spans over them, so a sound is tuned by editing its row. Changing state, such as when an effect
 * last played, is kept by the caller. The assertion below the effects ties the number of rows to
 * `SfxCount`, so when that count grows the code compiles only once a row is added. A row's clip
 * names must be written without gaps, because `Clips()` stops at the first unused slot.
 */
#include "world/audio/sound_table.h"

#include <algorithm>

namespace cindervale::world {
namespace {

// clang-format off
constexpr SfxRow Effects[] = {
    // Effect, volume, lowest and highest pitch, interval, variants.
    {Sfx::UiClick, 0.55f, 0.97f, 1.03f, 0.07f, {"click-b", "tap-a", "tap-b"}},
    {Sfx::UiSelect, 0.5f, 0.98f, 1.02f, 0.08f, {"switch-a", "switch-b"}},
    {Sfx::PopupOpen, 0.55f, 0.98f, 1.02f, 0.1f, {"switch2", "switch5"}},
    {Sfx::PopupClose, 0.5f, 0.9f, 0.95f, 0.1f, {"switch3", "switch6"}},
    {Sfx::Denied, 0.6f, 0.55f, 0.6f, 0.15f, {"impactWood_medium_000", "impactWood_medium_001"}},
    {Sfx::Warning, 0.5f, 0.75f, 0.8f, 0.15f, {"impactPlank_medium_000", "impactPlank_medium_001"}},
    {Sfx::Confirm, 0.55f, 1, 1, 0.15f, {"jingles-pizzicato_15"}},
    {Sfx::Reward, 0.6f, 0.98f, 1.04f, 0.15f, {"handleCoins"}},
    {Sfx::GemPing, 0.45f, 1.05f, 1.2f, 0.06f,
     {"impactGlass_light_000", "impactGlass_light_001", "impactGlass_light_002"}},
    {Sfx::ToggleOn, 0.55f, 1.05f, 1.05f, 0.1f, {"switch12"}},
    {Sfx::ToggleOff, 0.55f, 0.92f, 0.92f, 0.1f, {"switch13"}},
    {Sfx::TutorialCue, 0.5f, 1, 1, 0.3f, {"jingles-pizzicato_07"}},
    {Sfx::CountdownTick, 0.55f, 1.35f, 1.4f, 0.3f, {"impactWood_light_000", "impactWood_light_001"}},
    {Sfx::CatalogOpen, 0.55f, 1, 1, 0.1f, {"bookFlip1", "bookFlip2"}},
    {Sfx::CatalogClose, 0.55f, 1, 1, 0.1f, {"bookClose"}},
    {Sfx::DragPickup, 0.5f, 0.97f, 1.03f, 0.1f, {"handleSmallLeather", "handleSmallLeather2"}},
    {Sfx::DragDrop, 0.5f, 0.97f, 1.03f, 0.1f, {"card-place-1", "card-place-2", "card-place-3", "card-place-4"}},
    {Sfx::DragHover, 0.35f, 1, 1.05f, 0.12f, {"rollover1", "rollover2"}},
    {Sfx::WeaponEquip, 0.6f, 1, 1, 0.1f, {"metalClick"}},
    {Sfx::WeaponUnequip, 0.5f, 1, 1, 0.1f, {"dropLeather"}},
    {Sfx::WeaponMerge, 0.65f, 1, 1, 0.15f, {"jingles-pizzicato_03"}},
    {Sfx::CardPackOpen, 0.6f, 1, 1, 0.15f, {"cards-pack-open-1", "cards-pack-open-2"}},
    {Sfx::WeaponDrawnLow, 0.55f, 1, 1, 0.15f, {"jingles-steel_06"}},
    {Sfx::WeaponDrawnMid, 0.6f, 1, 1, 0.15f, {"jingles-steel_03"}},
    {Sfx::WeaponDrawnHigh, 0.7f, 1, 1, 0.15f, {"jingles-steel_05"}},
    {Sfx::FishDrawn, 0.55f, 0.95f, 1.1f, 0.15f, {"slime_000"}},
    {Sfx::Upgrade, 0.5f, 1.1f, 1.2f, 0.08f,
     {"impactMetal_light_000", "impactMetal_light_001", "impactMetal_light_002"}},
    {Sfx::UpgradeAuto, 0.18f, 1.2f, 1.3f, 0.3f, {"impactMetal_light_003"}},
    {Sfx::UpgradeMajor, 0.6f, 1, 1, 0.15f, {"jingles-steel_07"}},
    {Sfx::BuffActivated, 0.6f, 1, 1, 0.15f, {"jingles-pizzicato_09"}},
    {Sfx::BuffExpired, 0.5f, 0.9f, 0.9f, 0.3f, {"cloth2"}},
    {Sfx::PurchaseSuccess, 0.6f, 1, 1, 0.15f, {"handleCoins2"}},
    {Sfx::IapSuccess, 0.7f, 1, 1, 0.3f, {"jingles-steel_02"}},
    {Sfx::Rebirth, 0.75f, 1, 1, 0.5f, {"jingles-steel_12"}},
    {Sfx::SkinEquip, 0.5f, 1, 1, 0.15f, {"cloth3"}},
    {Sfx::SkinUnlock, 0.6f, 1, 1, 0.15f, {"jingles-pizzicato_11"}},
    {Sfx::PetRecruit, 0.6f, 1, 1, 0.15f, {"jingles-pizzicato_08"}},
    {Sfx::PetUpgrade, 0.55f, 1.1f, 1.2f, 0.15f, {"impactMetal_light_004"}},
    {Sfx::ExplorationStart, 0.55f, 1, 1, 0.15f, {"jingles-steel_13"}},
    {Sfx::PiggyBank, 0.6f, 1, 1, 0.15f, {"chips-handle-1"}},
    {Sfx::FireSingle, 0.5f, 0.96f, 1.06f, 0.03f, {"gun_single_0", "gun_single_1", "gun_single_2"}},
    {Sfx::FireShotgun, 0.6f, 0.94f, 1.04f, 0.04f, {"gun_shotgun_0", "gun_shotgun_1", "gun_shotgun_2"}},
    {Sfx::FirePiercing, 0.55f, 0.96f, 1.06f, 0.03f, {"gun_rifle_0", "gun_rifle_1", "gun_rifle_2"}},
    {Sfx::FireExplosive, 0.6f, 0.94f, 1.04f, 0.05f, {"gun_launcher_0", "gun_launcher_1", "gun_launcher_2"}},
    {Sfx::ShellCasing, 0.12f, 1.2f, 1.5f, 0.05f,
     {"impactTin_medium_000", "impactTin_medium_001", "impactTin_medium_002", "impactTin_medium_003",
      "impactTin_medium_004"}},
    {Sfx::Reload, 0.5f, 1, 1, 0.2f, {"metalLatch"}},
    {Sfx::EnemyHit, 0.28f, 0.92f, 1.1f, 0.045f,
     {"impactSoft_medium_000", "impactSoft_medium_001", "impactSoft_medium_002", "impactSoft_medium_003",
      "impactSoft_medium_004"}},
    {Sfx::EnemyCrit, 0.5f, 0.95f, 1.08f, 0.05f,
     {"impactPunch_medium_000", "impactPunch_medium_001", "impactPunch_medium_002", "impactPunch_medium_003",
      "impactPunch_medium_004"}},
    {Sfx::Explosion, 0.55f, 0.9f, 1.05f, 0.06f,
     {"explosionCrunch_000", "explosionCrunch_001", "explosionCrunch_002", "explosionCrunch_003",
      "explosionCrunch_004"}},
    {Sfx::EnemyDeath, 0.4f, 0.9f, 1.1f, 0.05f,
     {"impactSoft_heavy_000", "impactSoft_heavy_001", "impactSoft_heavy_002", "impactSoft_heavy_003",
      "impactSoft_heavy_004"}},
    {Sfx::EnemyLunge, 0.32f, 0.9f, 1.1f, 0.12f, {"woosh1", "woosh2", "woosh3", "woosh4", "woosh5", "woosh6"}},
    {Sfx::BossAppear, 0.85f, 0.9f, 0.9f, 0.5f, {"impactBell_heavy_000"}},
    {Sfx::BossLowHealth, 0.6f, 0.75f, 0.75f, 1, {"impactBell_heavy_003"}},
    {Sfx::BossDeath, 0.85f, 1, 1, 0.5f, {"lowFrequency_explosion_000"}},
    {Sfx::PlayerHit, 0.6f, 0.92f, 1.05f, 0.12f,
     {"impactPunch_heavy_000", "impactPunch_heavy_001", "impactPunch_heavy_002", "impactPunch_heavy_003",
      "impactPunch_heavy_004"}},
    {Sfx::CoinDrop, 0.25f, 0.95f, 1.12f, 0.05f, {"chip-lay-1", "chip-lay-2", "chip-lay-3"}},
    {Sfx::CoinCollect, 0.28f, 0.98f, 1.08f, 0.07f,
     {"chips-collide-1", "chips-collide-2", "chips-collide-3", "chips-collide-4"}},
    {Sfx::OreBreak, 0.55f, 0.95f, 1.05f, 0.06f, {"rockHit1", "rockHit2"}},
    {Sfx::WaveEngaged, 0.45f, 0.95f, 1.05f, 0.5f, {"woosh4", "woosh7"}},
    {Sfx::FootstepGrass, 0.2f, 0.95f, 1.05f, 0.1f,
     {"footstep_grass_000", "footstep_grass_001", "footstep_grass_002", "footstep_grass_003", "footstep_grass_004"}},
    {Sfx::FootstepSand, 0.2f, 0.95f, 1.05f, 0.1f,
     {"footstep_carpet_000", "footstep_carpet_001", "footstep_carpet_002", "footstep_carpet_003",
      "footstep_carpet_004"}},
    {Sfx::FootstepSnow, 0.2f, 0.95f, 1.05f, 0.1f,
     {"footstep_snow_000", "footstep_snow_001", "footstep_snow_002", "footstep_snow_003", "footstep_snow_004"}},
    {Sfx::FootstepStone, 0.22f, 0.95f, 1.05f, 0.1f,
     {"footstep_concrete_000", "footstep_concrete_001", "footstep_concrete_002", "footstep_concrete_003",
      "footstep_concrete_004"}},
    {Sfx::FootstepAsh, 0.2f, 0.95f, 1.05f, 0.1f,
     {"footstep_wood_000", "footstep_wood_001", "footstep_wood_002", "footstep_wood_003", "footstep_wood_004"}},
    {Sfx::RoundClear, 0.55f, 1, 1, 0.3f, {"jingles-pizzicato_02"}},
    {Sfx::StageClear, 0.7f, 1, 1, 0.5f, {"jingles-steel_00"}},
    {Sfx::ChallengeStart, 0.6f, 1, 1, 0.3f, {"jingles-pizzicato_14"}},
    {Sfx::ChallengeClear, 0.7f, 1, 1, 0.5f, {"jingles-steel_04"}},
    {Sfx::ChallengeFail, 0.6f, 1, 1, 0.5f, {"jingles-saxophone_06"}},
    {Sfx::BossRaidClear, 0.7f, 1, 1, 0.5f, {"jingles-hit_14"}},
    {Sfx::Defeat, 0.65f, 1, 1, 0.5f, {"jingles-saxophone_02"}},
    {Sfx::MineStart, 0.6f, 1, 1, 0.3f, {"stoneHit1"}},
    {Sfx::MineComplete, 0.65f, 1, 1, 0.5f, {"jingles-pizzicato_10"}},
    {Sfx::StageCover, 0.6f, 0.9f, 0.95f, 0.3f, {"woosh8"}},
    {Sfx::StageReveal, 0.6f, 1.05f, 1.1f, 0.3f, {"woosh6"}},
};
// clang-format on
static_assert(std::size(Effects) == SfxCount);

// A row carries no volume, pitch or interval, unlike an effect's: the music levels are constants
// of `GameAudioService` and hold for whichever track plays. The name is relative to `BgmFolder`,
// so `Main` stands for `Audio/Bgm/FarmFrolics`. No assertion counts these rows, so a new track
// needs its row added here by hand.
constexpr BgmRow Music[] = {
    {BgmTrack::Main, "FarmFrolics"},
    {BgmTrack::Boss, "MissionPlausible"},
    {BgmTrack::Challenge, "RetroBeat"},
    {BgmTrack::Mine, "PolkaTrain"},
};

}  // namespace

// `Variants` has six slots, and those a row leaves out are value-initialized to empty views. The
// result points into this row and copies nothing, so it must not outlive the row. For a row of the
// static table that is no limit, but a span taken from a copy of a row, such as the service's
// `SfxDefinition`, dies with that copy.
std::span<const std::string_view> SfxRow::Clips() const {
  // The first empty slot ends the span. `UiClick` names three clips, so the search stops at index
  // 3 and the span holds three names. `EnemyLunge` fills all six slots, so the search finds
  // nothing, returns the end, and the span covers the whole array. A seventh name in a row would
  // not compile.
  return {Variants.begin(), std::ranges::find(Variants, std::string_view())};
}

// The span covers static storage, so it stays valid for the whole run, and since the table is a
// compile-time constant it can be read even while other globals are being initialized. Only the
// number of rows is checked, not their order, so match a row by its `Id` rather than using the
// enum's value as an index.
std::span<const SfxRow> SfxTable() { return Effects; }

// As with the effects, the span may be kept for the whole run. It has no row for `None`, so a
// lookup by track must allow for finding nothing.
std::span<const BgmRow> BgmClips() { return Music; }

}  // namespace cindervale::world
