/*
 * Plays the features held back until after launch, such as the mine, raids, skins, the aquarium,
 * pets, exploration, bounties, missions and the season. The fixture switches them on in the screen
 * built in code, and `StartAsVeteran` gives a record with everything unlocked and no gems, so that
 * rewards can be read straight from the total. Most tests open a popup from its side button, act
 * through script commands, then compare the record with what is shown. Time is moved with `Skip`.
 * A test that edits the running record directly calls `Refresh` before it looks at the screen
 * again.
 */
#include <cctype>
#include <string>

#include <gmock/gmock.h>

#include "content/lan.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvases.h"
#include "playtest/screen_probe.h"
#include "support/screen_fixture.h"
#include "ui/popups/aquarium/fish_motion.h"
#include "ui/screen/widget_access.h"

namespace cindervale::ui {
namespace {

class PostLaunchPopups : public test::ScreenTest {
 protected:
  // Set before any start. The form is fixed by `builtUi`, so these tests take no parameter.
  PostLaunchPopups() {
    options.launch.switches.postLaunch = true;
    options.launch.switches.builtUi = true;
  }

  /// With every feature unlocked.
  void StartAsVeteran(const Change& change = {}) {
    StartAsRegular([&](PlayerProgress& progress) {
      progress.MaxStage = 12;
      progress.Gems = 0;
      // Applied last, so a test can override the stage and gems set above. The check is needed
      // because calling an empty `std::function` throws.
      if (change) change(progress);
    });
  }

  // The short wait lets the screen settle before the next line reads it.
  void Tap(std::string_view path) { Play(Format("tap {0}\nwait 0.1", path)); }
  bool IsPressable(std::string_view name) const { return The<Button>(name).IsInteractable(); }
  std::string LabelOf(std::string_view name) const { return FindLabel(Named(name))->Text(); }
  Vec2 PlaceOf(std::string_view name) const { return The<CanvasRect>(name).AnchoredPosition(); }

  void Skip(Duration span) {
    simulation->Clock().Advance(span);
    // The jump alone runs no frames. A little over a second of play lets displays that change once
    // a second catch up.
    simulation->Wait(1.1);
  }

  void ExpectReadable(const Node& popup) const {
    for (const TextLabel* label : popup.GetAllInChildren<TextLabel>()) {
      SCOPED_TRACE(label->GetNode().Path() + ": " + label->Text());
      EXPECT_FALSE(label->Layout().truncated);
      // Hangul is a fault only while the language is English.
      EXPECT_FALSE(Lan::CurrentLanguage() == GameLanguage::English && Lan::ContainsKorean(label->Text()));
    }
  }
};

TEST_F(PostLaunchPopups, TheMineTakesATicketAndPaysGems) {
  StartAsVeteran([](PlayerProgress& progress) { progress.MineTickets = 1; });
  Tap("Side_광산");
  EXPECT_EQ(TextOf("MineTickets"), "1/6");
  EXPECT_GE(The<CanvasRect>("MineOffer").ScreenRect().min.y, 0);

  Tap("MineStart");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  ASSERT_EQ(Game().Mode(), RunMode::Mine);
  // The mine run ends by itself and returns to the main mode.
  RunUntil([&] { return Game().Mode() == RunMode::Main; });
  EXPECT_GT(Progress().LastMineReward, 0);
  // The record began with no gems, so the total is the reward and the ticket was the only price.
  EXPECT_EQ(Progress().Gems, Progress().LastMineReward);

  Tap("Side_광산");
  EXPECT_EQ(TextOf("MineTickets"), "0/6");
  EXPECT_FALSE(IsPressable("MineStart"));
}

TEST_F(PostLaunchPopups, ARaidIsWonAndARefusedStartLeavesItsPopupOpen) {
  StartAsVeteran([](PlayerProgress& progress) {
    progress.BossRaidTickets = 1;
    // Strong enough to win the raid, which the later labels rely on.
    progress.AttackLevel = 80;
  });
  Tap("Side_보스");
  Tap("StartBossRaid");
  ASSERT_EQ(Game().Mode(), RunMode::BossRaid);

  Tap("Side_광산");
  // A raid is running, so the mine refuses to start and its popup has to stay open.
  Tap("MineStart");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Mine);
  Play("back");

  RunUntil([&] { return Game().Mode() == RunMode::Main; });
  Tap("Side_보스");
  // The win moves the next raid to level 2 and records level 1 as the best; the single ticket is
  // spent.
  EXPECT_TRUE(Shows("도전 레벨  Lv.2"));
  EXPECT_TRUE(Shows("최고 기록  Lv.1 · 티켓 0/3"));
  EXPECT_EQ(LabelOf("StartBossRaid"), "티켓이 부족합니다");
  EXPECT_FALSE(IsPressable("StartBossRaid"));
}

TEST_F(PostLaunchPopups, SkinsUnlockInOrderAndAreWornByATapThatSpansAKill) {
  StartAsVeteran([](PlayerProgress& progress) { progress.Gems = 100; });
  Tap("Side_스킨");
  // Skin 5 cannot be had before the ones in front of it, whatever the gems.
  Tap("Skin_05");
  EXPECT_EQ(TextOf("ToastText"), "앞 스킨부터 차례로 해금할 수 있어요.");

  Tap("Skin_01");
  // The count includes the first skin: 2 means that skins 0 and 1 are unlocked. Skin 2 is next in
  // line, but the gems left do not pay for it.
  EXPECT_EQ(Progress().UnlockedSkinCount, 2);
  EXPECT_FALSE(IsPressable("Skin_02"));

  const int kills = Progress().SeasonKills;
  // The press lasts long enough for monsters to die meanwhile, and it must still count as one tap
  // on the same card. The check on kills below proves that one did fall within it.
  Play("hold Skin_01 12\nwait 0.1");
  ASSERT_GT(Progress().SeasonKills, kills);
  EXPECT_EQ(Progress().SelectedSkin, 1);
  EXPECT_TRUE(Named("Skin_01").Find("SelectedBadge"));
  EXPECT_FALSE(Named("Skin_00").Find("SelectedBadge"));

  // Exactly the price, not a gem more: the button must already be enabled at the limit.
  Progress().Gems = Game().NextSkinUnlockCost();
  Ui().Refresh();
  EXPECT_TRUE(IsPressable("Skin_02"));
}

TEST_F(PostLaunchPopups, FishAreDrawnUntilTheDrawsOrTheRoomRunOut) {
  StartAsVeteran([](PlayerProgress& progress) {
    progress.Gems = 1000;
    while (progress.FishInventory.size() < 17) progress.FishInventory.push_back({progress.NextFishInstanceId++});
  });
  // 17 fish and two free draws make 19. The day's free draws are then used up, although there is
  // still room for one more.
  Play("tap Side_생선\ntap FreeFishDraw\ntap FreeFishDraw\nwait 0.1");
  EXPECT_FALSE(IsPressable("FreeFishDraw"));

  Tap("PremiumFishDraw");
  // The draw costs 200 of the 1,000 gems and fills the last place. The 800 left would pay for
  // another, so the button is disabled for lack of room.
  EXPECT_EQ(Progress().Gems, 800);
  EXPECT_EQ(TextOf("AquariumCount"), "20/20");
  EXPECT_FALSE(IsPressable("PremiumFishDraw"));

  const Rect water = The<CanvasRect>("FishLayer").ScreenRect();
  const auto school = Named("FishLayer").GetAllInChildren<RuntimeAquariumFishMotion>();
  ASSERT_EQ(school.size(), 20u);
  const Vec2 start = school[0]->GetRect().AnchoredPosition();
  // Looks once a second for 20 seconds. Each fish must be inside the water with its whole body,
  // not just its centre.
  for (int second = 0; second < 20; ++second) {
    simulation->Wait(1);
    for (const auto* fish : school) {
      const Rect body = fish->GetRect().ScreenRect();
      ASSERT_TRUE(water.Contains(body.min) && water.Contains(body.max)) << fish->InstanceId();
    }
  }
  // Without this check, fish that did not move at all would pass.
  EXPECT_NE(school[0]->GetRect().AnchoredPosition(), start);
}

TEST_F(PostLaunchPopups, AHeldFishStaysPutUntilItIsLetGo) {
  StartAsVeteran([](PlayerProgress& progress) { progress.FishInventory = {{1, 0}, {2, 0}}; });
  Tap("Side_생선");
  auto school = Named("FishLayer").GetAllInChildren<RuntimeAquariumFishMotion>();
  ASSERT_EQ(school.size(), 2u);
  RuntimeAquariumFishMotion& held = *school[0];
  const Vec2 other = school[1]->GetRect().AnchoredPosition();

  held.SetDragging(true);
  // The grip is noted after the fish is taken. The other fish has to move in the same second,
  // which shows that only the held one was stopped.
  const Vec2 grip = held.GetRect().AnchoredPosition();
  simulation->Wait(1);
  EXPECT_EQ(held.GetRect().AnchoredPosition(), grip);
  EXPECT_NE(school[1]->GetRect().AnchoredPosition(), other);

  held.SetDragging(false);
  simulation->Wait(1);
  EXPECT_NE(held.GetRect().AnchoredPosition(), grip);
}

TEST_F(PostLaunchPopups, AFishMergesOnlyIntoItsTwinBelowTheTopSpecies) {
  StartAsVeteran([](PlayerProgress& progress) {
    // Each entry is an id and a species. Fish 1 and 2 are twins, 3 and 4 are twins of the top
    // species, and 5 has no match.
    progress.FishInventory = {{1, 0}, {2, 0}, {3, 12}, {4, 12}, {5, 3}};
    // Moved past the ids given by hand, so that a new fish could not repeat one.
    progress.NextFishInstanceId = 6;
  });
  Tap("Side_생선");

  // Twins, but there is no species above theirs: both remain, and fish 3 stays where it was
  // dropped, close to fish 4.
  Play("drag FishSlot_3 FishSlot_4");
  EXPECT_EQ(Progress().FishInventory.size(), 5u);
  EXPECT_LT(Length(PlaceOf("FishSlot_3") - PlaceOf("FishSlot_4")), 120);

  const Vec2 bystander = PlaceOf("FishSlot_3");
  Play("drag FishSlot_1 FishSlot_2\nwait 0.05");
  // The fish dropped on survives: id 2 goes from species 0 to species 1, and id 1 is gone.
  EXPECT_EQ(Progress().FishInventory.front(), (FishSave{2, 1}));
  EXPECT_EQ(Named("FishLayer").ChildCount(), 4u);
  // A merge must not scatter the others: fish 3 may only have swum a little since.
  EXPECT_LT(Length(PlaceOf("FishSlot_3") - bystander), 120);

  // Dropped in the corner of the screen, the fish is held back inside the tank, about 12 units
  // from both edges.
  simulation->Drag(playtest::ReachableCentre("FishSlot_5"), {1, 959});
  EXPECT_LT(Length(PlaceOf("FishSlot_5") - Vec2(12, -12)), 3);
}

TEST_F(PostLaunchPopups, TheAquariumShowsTheCriticalChanceThatShotsUse) {
  // Their chances add up to 1012 %.
  StartAsVeteran([](PlayerProgress& progress) {
    for (int species = 0; species < 8; ++species) {
      progress.FishInventory.push_back({++progress.NextFishInstanceId, species});
    }
  });
  const auto chanceShown = [&] {
    return Named("Popup_Aquarium").FindDescendant("StatPill_1")->FindDescendant("Value")->Get<TextLabel>()->Text();
  };

  for (const int height : {960, 1200}) {
    // The start above already used the height in the options; a restart is needed only for the
    // other one.
    if (height != options.launch.height) {
      options.launch.height = height;
      Start();
      simulation->Wait(0.1);
    }
    for (const GameLanguage language : {GameLanguage::Korean, GameLanguage::English}) {
      SCOPED_TRACE(Format("540x{0} {1}", height, language == GameLanguage::English ? "en" : "ko"));
      Lan::SetLanguage(language, false);
      Tap("Side_생선");
      // The sum is far above the limit, so the popup has to show the capped chance, not 1012%.
      EXPECT_EQ(chanceShown(), "100%");
      Play("back\nwait 0.3");
    }
  }

  Tap("Side_생선");
  // A small school stays below the cap, which shows that the figure follows the fish and is not
  // fixed at 100%.
  Progress().FishInventory = {{1, 2}, {2, 3}, {3, 0}};
  Ui().Refresh();
  EXPECT_EQ(chanceShown(), "23%");
}

TEST_F(PostLaunchPopups, TheSheetsFromTheFootCoverTheUpgradeCardsWholeOnEveryShape) {
  for (const int height : {960, 1200}) {
    options.launch.height = height;
    StartAsVeteran();
    for (const auto& [button, sheet] : {std::pair{"Side_스킨", "SkinsSheet"}, {"Side_생선", "AquariumSheet"}}) {
      Tap(button);
      const Rect cover = The<CanvasRect>(sheet).ScreenRect();
      for (const char* card : {"Upgrade_0", "Upgrade_1", "Upgrade_2"}) {
        SCOPED_TRACE(Format("540x{0}: {1} over {2}", height, sheet, card));
        const Rect under = The<CanvasRect>(card).ScreenRect();
        // The overlap equals the card only if the sheet covers all of it; a strip left bare on any
        // side would make it smaller.
        EXPECT_EQ(cover.Intersection(under), under);
      }
      Play("back\nwait 0.3");
    }
  }
}

TEST_F(PostLaunchPopups, PetsAreRecruitedChosenAndGrown) {
  StartAsVeteran([](PlayerProgress& progress) { progress.Gems = 150; });
  Tap("Side_펫");
  EXPECT_EQ(TextOf("PetStatus"), "보유 펫  0/10\n장착 펫  없음");
  EXPECT_FALSE(IsPressable("UpgradePet"));

  Tap("RecruitPet");
  // Which pet comes is not fixed, so the test reads it from the record.
  const int recruit = Progress().SelectedPetId;
  EXPECT_EQ(TextOf("PetStatus"), Format("보유 펫  1/10\n장착 펫  #{0} · Lv.1 · 조각 0", recruit + 1));
  EXPECT_FALSE(IsPressable("RecruitPet"));

  // The next pet, wrapping round at the end, is certain to be a different one and a valid index.
  // With ten pets, 9 leads to 0.
  const int veteran = (recruit + 1) % PlayerProgress::PetCount;
  const std::string slot = Format("PetSlot_{0}", veteran);
  EXPECT_FALSE(IsPressable(slot));
  // Each bit of the mask is one pet. Setting it gives the pet without a recruit, and the slot
  // becomes pressable after the refresh.
  Progress().PetOwnedMask |= 1 << veteran;
  Progress().PetLevels[veteran] = 9;
  Progress().PetShards[veteran] = 200;
  Ui().Refresh();
  Tap(slot);
  // 200 shards against the 90 needed at level 9: one upgrade is affordable, and it reaches the top
  // level.
  EXPECT_EQ(LabelOf("UpgradePet"), "펫 성장\n200/90");
  Tap("UpgradePet");
  EXPECT_EQ(LabelOf("UpgradePet"), "최고 레벨");
  EXPECT_FALSE(IsPressable("UpgradePet"));
}

TEST_F(PostLaunchPopups, AnExplorationCountsDownAndPays) {
  StartAsVeteran();
  Tap("Side_탐험");
  Play("tap StartOrClaimExploration\nwait 0.5");
  // Half a second into a five-minute trip, the time left is already shown as 4:59.
  EXPECT_TRUE(Shows("남은 시간  00:04:59"));
  EXPECT_FALSE(IsPressable("StartOrClaimExploration"));

  Skip(Duration::FromMinutes(5));
  EXPECT_EQ(LabelOf("StartOrClaimExploration"), "탐험 보상 수령");
  Tap("StartOrClaimExploration");
  EXPECT_GT(Progress().Gems, 0);
  EXPECT_TRUE(Shows("최근 보상  코인"));
}

TEST_F(PostLaunchPopups, TheBountyIsClaimedOnceADay) {
  // One short of the goal, so a single kill in the running game completes the bounty.
  StartAsVeteran([](PlayerProgress& progress) { progress.HuntingProgress = 29; });
  Tap("Side_사냥");
  EXPECT_TRUE(Shows("목표까지 1마리"));
  RunUntil([&] { return IsPressable("ClaimHuntingBounty"); });
  Tap("ClaimHuntingBounty");
  EXPECT_EQ(Progress().Gems, 25);
  EXPECT_EQ(LabelOf("ClaimHuntingBounty"), "수령 완료");

  Skip(Duration::FromDays(1));
  // The new day offers the bounty again, but the hunt starts over, so it cannot be claimed yet.
  EXPECT_EQ(LabelOf("ClaimHuntingBounty"), "현상금 보상받기");
  EXPECT_FALSE(IsPressable("ClaimHuntingBounty"));
}

TEST_F(PostLaunchPopups, MissionsAreSortedAndStartOverAtLocalMidnight) {
  StartAsVeteran([](PlayerProgress& progress) { progress.SeasonFishDraws = 3; });
  simulation->Clock().SetLocalOffset(Duration::FromHours(9));
  Tap("HudMission");
  // Three hours to midnight means 21:00 local time, nine hours ahead of 12:00 UTC. Counted in UTC,
  // the timer would stand near twelve hours. The last digit is left open for the seconds that
  // pass.
  EXPECT_THAT(TextOf("SeasonMissionTimer"), ::testing::StartsWith("02:59:5"));
  // A greater y is higher in the list: the finished mission stands above unfinished ones.
  EXPECT_GT(PlaceOf("Mission_4").y, PlaceOf("Mission_0").y);

  Tap("Mission_4/Claim");
  EXPECT_EQ(Progress().Gems, 20);
  // Once claimed, it sinks below the rest.
  EXPECT_LT(PlaceOf("Mission_4").y, PlaceOf("Mission_7").y);

  // Crosses local midnight, though not midnight in UTC. Claims and counts start afresh, so the
  // mission rises above mission 7 again.
  Skip(Duration::FromHours(3));
  EXPECT_THAT(TextOf("SeasonMissionTimer"), ::testing::StartsWith("23:59:5"));
  EXPECT_GT(PlaceOf("Mission_4").y, PlaceOf("Mission_7").y);
  // Two free draws of the new day are enough to finish the mission again, and its 20 gems are paid
  // a second time.
  Play("back\ntap Side_생선\ntap FreeFishDraw\ntap FreeFishDraw\nback\ntap HudMission");
  Tap("Mission_4/Claim");
  EXPECT_EQ(Progress().Gems, 40);
}

TEST_F(PostLaunchPopups, BothSeasonTracksPayAgainInTheNextSeason) {
  // One hour before the season ends, so that the skip below crosses into the next.
  options.now = *ParseInstant("2026-08-26T23:00:00Z");
  StartAsVeteran([](PlayerProgress& progress) { progress.SeasonXp = 200; });
  Tap("HudMission");
  EXPECT_EQ(PlaceOf("SeasonRewardRow").x, -240);
  // 200 XP opens the tiers up to the second; the third is still closed.
  EXPECT_FALSE(IsPressable("SeasonFreeReward_3"));

  const std::size_t weapons = Progress().Weapons.size();
  for (const char* card :
       {"SeasonFreeReward_1", "SeasonPremiumReward_1", "SeasonFreeReward_2", "SeasonPremiumReward_2"}) {
    Tap(card);
    EXPECT_EQ(LabelOf(card), "받음");
    EXPECT_FALSE(IsPressable(card));
  }
  // Tier 1 pays gems, 240 free and 720 premium, while tier 2 pays one weapon on each track.
  EXPECT_EQ(Progress().Gems, 240 + 720);
  EXPECT_EQ(Progress().Weapons.size(), weapons + 2);

  Skip(Duration::FromHours(1));
  EXPECT_EQ(TextOf("SeasonEnd"), "Next Season : 2026-09-24");
  // The amount is back in place of "received", so the claim made last season no longer counts.
  EXPECT_EQ(LabelOf("SeasonPremiumReward_1"), "720");
  // Scrolls the row back to its beginning, where the cards of tier 0 can be reached.
  Play("drag SeasonTier_1 SeasonTier_4\nwait 1");
  Tap("SeasonFreeReward_0");
  Tap("SeasonPremiumReward_0");
  EXPECT_EQ(Progress().Gems, 240 + 720 + 200 + 600);
}

TEST_F(PostLaunchPopups, EachSeasonCardPaysWhatItShows) {
  // Enough XP to open tiers 7 and 8 on both tracks.
  StartAsVeteran([](PlayerProgress& progress) { progress.SeasonXp = 900; });
  Tap("HudMission");

  const std::pair<const char*, const char*> cards[] = {{"SeasonFreeReward_7", "A"},
                                                       {"SeasonFreeReward_8", "520"},
                                                       {"SeasonPremiumReward_7", "S"},
                                                       {"SeasonPremiumReward_8", "1560"}};
  for (const auto& [card, shown] : cards) {
    SCOPED_TRACE(card);
    // Read before the tap, because claiming replaces the reward on the label.
    ASSERT_EQ(LabelOf(card), shown);
    const int gems = Progress().Gems;
    const std::size_t weapons = Progress().Weapons.size();
    Tap(card);
    ASSERT_EQ(LabelOf(card), "받음");
    // A label that starts with a digit promises gems, any other the grade of a weapon. The cast is
    // needed because `isdigit` is undefined for negative `char` values.
    if (std::isdigit(static_cast<unsigned char>(*shown))) {
      EXPECT_EQ(Progress().Gems - gems, std::stoi(shown));
      EXPECT_EQ(Progress().Weapons.size(), weapons);
    } else {
      // A weapon card must not pay gems as well, just as a gem card adds no weapon.
      EXPECT_EQ(Progress().Gems, gems);
      ASSERT_EQ(Progress().Weapons.size(), weapons + 1);
      EXPECT_EQ(NameOf(Progress().Weapons.back().Grade), shown);
    }
  }
}

TEST_F(PostLaunchPopups, AutomationBuysUpgradesOnceSwitchedOn) {
  StartAsVeteran([](PlayerProgress& progress) { progress.Coins = 1000; });
  Play("tap HudAutoUpgrade\ntap AutomationAction\nwait 5");
  // Which upgrade is bought first is left open, so the three levels are added up.
  EXPECT_GT(Progress().AttackLevel + Progress().FireRateLevel + Progress().IncomeLevel, 0);
}

TEST_F(PostLaunchPopups, EveryTextFitsInBothLanguages) {
  StartAsVeteran([](PlayerProgress& progress) {
    progress.UnlockedSkinCount = 23;
    progress.PetOwnedMask = 1;
    progress.SelectedPetId = 0;
    progress.PetShards[0] = 1000;
    progress.ActiveExplorationRoute = 2;
    // An end one hour in the past makes the trip ready to claim, so that its reward text is on
    // screen.
    progress.ExplorationEndUtc = (WallClock::UtcNow() - Duration::FromHours(1)).ToString();
    progress.SeasonKills = 500;
  });
  using enum PopupId;
  for (const GameLanguage language : {GameLanguage::Korean, GameLanguage::English}) {
    Lan::SetLanguage(language, false);
    for (const PopupId id : {Mine, Skins, Aquarium, Season, Pet, Exploration, Hunting, Boss, Shop}) {
      Ui().ShowPopup(id);
      // The shop refuses to open.
      Node& popup = Named("Popup_" + NameOf(id));
      // Activating the node shows a popup that the screen itself will not open. It is switched off
      // again below, before the next one is read.
      popup.SetActive(true);
      simulation->Wait(0.3);
      ExpectReadable(popup);
      popup.SetActive(false);
    }
  }
}

}  // namespace
}  // namespace cindervale::ui
