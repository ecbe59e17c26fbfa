/*
 * Plays battles, shopping, a challenge and the options against a recording audio device, and
 * checks that sounds come at their moments. The list of one-shot clips is the shared state: the
 * helpers empty it before a tap or a frame and search it afterwards, so an earlier sound cannot
 * pass for a late one. Music is judged by the newest loop instead. The parts run in order on one
 * game, and Arrange sets the progress that brings the wanted moment near.
 */
#include "content/soft_launch_content.h"
#include "ports/rewarded_ad_service.h"
#include "support/both_forms_fixture.h"
#include "support/recording_audio_device.h"
#include "support/sfx_clips.h"
#include "world/audio/sound_table.h"

namespace cindervale::test {
namespace {

using namespace ui;

class SoundsTest : public BothFormsTest {
 protected:
  using Moment = std::function<bool()>;

  /// Since the last thing done or waited for.
  bool Heard(Sfx effect) const {
    return std::ranges::any_of(speakers.oneShots, [&](const auto& shot) { return IsClipOf(effect, shot.clip); });
  }

  bool MusicIs(BgmTrack track) const {
    // The last entry by key counts as the newest loop. At least one must have been started, since
    // an empty map has no last entry to read.
    const auto& newest = speakers.loops.rbegin()->second;
    return !newest.paused && newest.clip == std::ranges::find(BgmClips(), track, &BgmRow::Track)->Clip;
  }

  /// Runs up to the first frame of that moment, and says whether that very frame had the sound.
  bool SoundsWhen(Sfx effect, const Moment& moment) {
    // Emptying the list before each step leaves only the sounds of the last frame, so one that
    // comes a frame early or late gives false. A moment that never comes within the 120 seconds
    // gives false too. After a return, Heard can still be asked about other sounds of that same
    // frame.
    for (auto frames = playtest::Simulation::FramesIn(120); frames > 0; --frames) {
      speakers.oneShots.clear();
      simulation->Step();
      if (moment()) return Heard(effect);
    }
    return false;
  }

  bool SoundsOnTap(Sfx effect, std::string_view path) {
    // The transition is waited out before the list is emptied, so its sounds are not credited to
    // the tap.
    RunUntil([] { return !Game().IsTransitioning(); });
    speakers.oneShots.clear();
    Tap(path);
    return Heard(effect);
  }

  template <class Read>
  static Moment ChangeOf(Read read) {
    // The first value is read when the moment is made, not at the first test of it: made at 10
    // coins, it holds as soon as the count is anything else.
    return [read, before = read()] { return read() != before; };
  }

  template <class... Args>
  static Moment NextOf(Event<Args...>& event) {
    // The flag starts false and is shared by the subscription and the returned moment, so it
    // outlives this call and a later event can still set it.
    const auto raised = std::make_shared<bool>();
    event.Subscribe([raised](Args...) { *raised = true; });
    return [raised] { return *raised; };
  }

  void WinAStage() {
    Arrange([](PlayerProgress& progress) {
      // One short of the full count: with 5 rounds to a stage this is 4, so the next round cleared
      // brings the boss. The high attack level keeps the fights short.
      progress.Round = SoftLaunchContent::RoundsPerStage() - 1;
      progress.PermanentAttackLevel = 500;
    });
    Play("wait 1");
    EXPECT_TRUE(MusicIs(BgmTrack::Main));
    EXPECT_TRUE(Heard(Sfx::FootstepGrass));
    EXPECT_FALSE(Heard(Sfx::FireSingle));

    EXPECT_TRUE(SoundsWhen(Sfx::WaveEngaged, [] { return !Game().IsAdvancing(); }));
    EXPECT_TRUE(SoundsWhen(Sfx::FireSingle, NextOf(Game().FireFeedback)));
    EXPECT_TRUE(Heard(Sfx::EnemyHit));
    EXPECT_TRUE(SoundsWhen(Sfx::EnemyDeath, ChangeOf([] { return Progress().Coins; })));
    Play("wait 2");
    EXPECT_TRUE(Heard(Sfx::ShellCasing) && Heard(Sfx::CoinDrop) && Heard(Sfx::CoinCollect));

    EXPECT_TRUE(SoundsWhen(Sfx::RoundClear, ChangeOf([] { return Progress().Round; })));
    // Still the frame in which the round changed, so the boss must be announced together with the
    // cleared round.
    EXPECT_TRUE(Heard(Sfx::BossAppear));
    EXPECT_FALSE(Heard(Sfx::Denied)) << "the red toast must leave the boss its own sound";
    EXPECT_TRUE(MusicIs(BgmTrack::Boss));

    RunUntil([] { return Game().IsTransitioning(); }, 120);
    EXPECT_TRUE(Heard(Sfx::BossDeath));
    EXPECT_TRUE(SoundsWhen(Sfx::StageClear, [] { return Progress().Stage == 2; }));
    EXPECT_TRUE(MusicIs(BgmTrack::Main));
    RunUntil([] { return !Game().IsTransitioning(); });
    EXPECT_TRUE(Heard(Sfx::StageReveal));
    Play("wait 1");
    // The first stage sounded of grass, so the footsteps must have followed the change of stage.
    EXPECT_TRUE(Heard(Sfx::FootstepSand));
  }

  void GoShopping() {
    Arrange([](PlayerProgress& progress) {
      progress.Coins = 1'000'000;
      // Exactly the price of one draw: the tap below spends it, and the direct draw after that has
      // to be refused with its sound.
      progress.Gems = SoftLaunchContent::WeaponDrawCost();
    });
    EXPECT_TRUE(SoundsOnTap(Sfx::Upgrade, "Upgrade_0"));
    EXPECT_TRUE(SoundsOnTap(Sfx::PopupOpen, "Side_무기"));
    EXPECT_TRUE(SoundsOnTap(Sfx::CardPackOpen, "Popup_Weapons/Draw"));
    EXPECT_TRUE(Heard(Sfx::UiClick));
    EXPECT_TRUE(SoundsOnTap(Sfx::PopupClose, "Popup_Weapons/Close"));
    EXPECT_FALSE(Game().DrawWeapon());
    EXPECT_TRUE(Heard(Sfx::Denied));
  }

  void WinAChallengeAndWatchTheAd() {
    Arrange(
        [](PlayerProgress& progress) { progress.AttackLevel = SoftLaunchContent::Rules().ChallengeUnlockAttackLevel; });
    Tap("Side_도전");
    EXPECT_TRUE(SoundsOnTap(Sfx::ChallengeStart, "ChallengeStart"));
    EXPECT_TRUE(MusicIs(BgmTrack::Challenge));
    EXPECT_TRUE(SoundsWhen(Sfx::ChallengeClear, NextOf(Game().ChallengeCleared)));

    Play("wait 2");
    Tap("ChallengeResultRewardedBonus");
    // The loop must stand still while the ad plays, and the check after the reward sees it run
    // again with the main track.
    EXPECT_TRUE(speakers.loops.rbegin()->second.paused);
    EXPECT_TRUE(SoundsWhen(Sfx::Reward, [] { return !RewardedAdService::IsRequestInFlight(); }));
    EXPECT_TRUE(MusicIs(BgmTrack::Main));
  }

  void LoseARound() {
    // A stage far beyond the player's strength lets the time run out, which gives the penalty, the
    // countdown and the defeat.
    Arrange([](PlayerProgress& progress) { progress.Stage = 60; });
    EXPECT_TRUE(SoundsWhen(Sfx::PlayerHit, NextOf(Game().TimePenaltyApplied)));
    RunUntil([] { return Game().RoundTimeRemaining() < 2; }, 120);
    EXPECT_TRUE(Heard(Sfx::EnemyLunge) && Heard(Sfx::CountdownTick));
    EXPECT_TRUE(SoundsWhen(Sfx::Defeat, [] { return Game().IsTransitioning(); }));
  }

  void SwitchTheSoundOff() {
    RunUntil([] { return !Game().IsTransitioning(); });
    Tap("Option");
    // The music goes first because the click that confirms it needs the effects still on.
    EXPECT_TRUE(SoundsOnTap(Sfx::ToggleOff, "Popup_Options/Bgm"));
    Tap("Popup_Options/Sfx");
    speakers.oneShots.clear();
    Play("wait 15");
    EXPECT_THAT(speakers.TakeClips(), ::testing::IsEmpty());
    EXPECT_TRUE(std::ranges::all_of(speakers.loops, [](const auto& loop) { return loop.second.paused; }));
    // The effects must be back in time for the very tap that switches them on.
    EXPECT_TRUE(SoundsOnTap(Sfx::ToggleOn, "Popup_Options/Sfx"));
  }

  RecordingAudioDevice speakers;
};

TEST_P(SoundsTest, EachComesAtItsMoment) {
  WinAStage();
  GoShopping();
  WinAChallengeAndWatchTheAd();
  LoseARound();
  SwitchTheSoundOff();
}

IN_BOTH_FORMS(SoundsTest);

}  // namespace
}  // namespace cindervale::test
