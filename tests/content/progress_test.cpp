/*
 * Holds the player record to its rules: what normalising repairs, how a save is read and written
 * back, and how weapons, attendance and purchases are accepted. Many tests start from Normalized,
 * which reads a few JSON members and repairs the rest of the record around them. The member lists
 * that drive the save are checked twice, by static_assert for lists that lose a member and at run
 * time for the order of the real ones.
 */
#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/attendance_policy.h"
#include "content/save/progress_json.h"
#include "content/save/progress_members.h"
#include "content/soft_launch_content.h"
#include "engine/core/errors.h"
#include "sample_save.h"
#include "support/content_fixture.h"

namespace cindervale::content {
namespace {

using namespace test;
using namespace testing;

using Progress = ContentTest;

// Takes bare members and adds the braces, so a case names just what it is about. A text that does
// not read as a record makes value() throw, which fails the test instead of passing on an empty
// record.
PlayerProgress Normalized(const std::string& members) {
  PlayerProgress progress = ReadProgressJson("{" + members + "}").value();
  progress.Normalize();
  return progress;
}

// Each pair holds a stored save and the members it must have once normalised. In version 9 a
// weapon's kind and grade decide its definition, after both are clamped: kind 1 with grade 9
// becomes grade 4 and definition 4 x 4 + 1 + 1 = 18. In version 10 the definition decides instead,
// so definition 1 turns kind 1 and grade 4 back into 0 and 0.
TEST_F(Progress, NormalisingMigratesAndRepairs) {
  // Owned pets are bits of a mask: 1544 is 8 + 512 + 1024, and losing bit 10 leaves 520, pets 3
  // and 9. The selected 12 is not owned and falls back to 9, pet 0 loses its level, pet 3 is cut
  // from 99 to 10, and pet 9 is raised to 1. Stages stop at 429496729 because one more would count
  // 2147483650 rounds, past an int. Challenges stop at 996, where 8 + 2 x 996 gives 2000.
  const std::pair<const char*, const char*> storedAndExpected[] = {
      {R"("SchemaVersion":2, "MineTickets":0, "FishFreeDraws":0)",
       R"("SchemaVersion":13, "UnlockedSkinCount":3, "SeasonXp":50, "MineTickets":2, "FishFreeDraws":2,
          "FishCollectionCount":3, "NextFishInstanceId":4)"},
      {R"("SchemaVersion":3)", R"("UnlockedSkinCount":1, "SeasonXp":0, "FishInventory":[])"},
      {R"("SchemaVersion":4, "FishInventory":[null, {"Species":11, "Grade":3}, {"Species":1, "Grade":2}])",
       R"("FishInventory":[{"InstanceId":1, "Species":12, "Grade":0}, {"InstanceId":2, "Species":3, "Grade":0}])"},
      {R"("SchemaVersion":5, "FishInventory":[{"InstanceId":7, "Species":11, "Grade":3}])",
       R"("FishInventory":[{"InstanceId":7, "Species":11, "Grade":0}], "NextFishInstanceId":8)"},
      {R"("SchemaVersion":9, "Weapons":[{"DefinitionId":1, "Kind":1, "Grade":9}])",
       R"("Weapons":[{"InstanceId":1, "DefinitionId":18, "UpgradeLevel":0, "Kind":1, "Grade":4}])"},
      {R"("SchemaVersion":9, "Weapons":[{"DefinitionId":1, "Kind":9, "Grade":0}])",
       R"("Weapons":[{"InstanceId":1, "DefinitionId":4, "UpgradeLevel":0, "Kind":3, "Grade":0}])"},
      {R"("SchemaVersion":9, "Weapons":[{"DefinitionId":4, "Kind":-1, "Grade":0}])",
       R"("Weapons":[{"InstanceId":1, "DefinitionId":1, "UpgradeLevel":0, "Kind":0, "Grade":0}])"},
      {R"("SchemaVersion":10, "Weapons":[{"DefinitionId":1, "Kind":1, "Grade":4, "UpgradeLevel":-2}])",
       R"("Weapons":[{"InstanceId":1, "DefinitionId":1, "UpgradeLevel":0, "Kind":0, "Grade":0}])"},
      {R"("SchemaVersion":11, "TutorialDrawnWeaponInstanceId":4)",
       R"("HasCompletedEarlyTutorial":true, "HasClearedFirstChallenge":true, "TutorialDrawnWeaponInstanceId":-1)"},
      {R"("SchemaVersion":12)",
       R"("HasCompletedFirstWeaponMerge":true, "HasCompletedFirstAttackUpgradeTutorial":false)"},
      {R"("SchemaVersion":20, "AttackLevel":1)",
       R"("SchemaVersion":13, "HasCompletedFirstWeaponMerge":false, "HasCompletedFirstAttackUpgradeTutorial":true)"},
      {R"("LocalUserId":"abc", "Nickname":" ", "SeasonId":null, "Unknown":[1])", R"("Nickname":"Vantor_abc")"},
      // A nickname from the file is cut to the longest the game gives, between characters, and one that the cut
      // leaves blank is named anew.
      {R"("Nickname":"Vantor_0123456789abcdef")", R"("Nickname":"Vantor_01234567")"},
      {R"("Nickname":"가나다라마바사아자차카타파하가나다")", R"("Nickname":"가나다라마바사아자차카타파하가")"},
      {R"("Nickname":"가나다라마바사아자차카타파하😺")", R"("Nickname":"가나다라마바사아자차카타파하")"},
      {R"("LocalUserId":"abc", "Nickname":"                x")", R"("Nickname":"Vantor_abc")"},
      {R"("Nickname":"Vantor_1a2b3c4d")", R"("Nickname":"Vantor_1a2b3c4d")"},
      {R"("Coins":-1, "Stage":7, "Round":99, "AttendanceDay":9, "AutoGemBank":900, "PendingChallengeBonusGems":5)",
       R"("Coins":0, "MaxStage":7, "MaxRound":5, "AttendanceDay":6, "AutoGemBank":500, "PendingChallengeBonusGems":0)"},
      {R"("Stage":2, "Round":5, "MaxStage":3, "MaxRound":2)", R"("MaxStage":3, "MaxRound":2)"},
      // The analytics count the shipped table's five rounds a stage straight through in an int.
      {R"("Stage":2147483647, "Round":5, "MaxStage":2147483647)",
       R"("Stage":429496729, "Round":5, "MaxStage":429496729, "MaxRound":5)"},
      {R"("Stage":429496729, "MaxStage":-2147483648)", R"("Stage":429496729, "MaxStage":429496729)"},
      {R"("RebirthPoints":-2147483648, "BoostUntilStage":-2147483648, "HasCompletedFirstWeaponDraw":true,
          "TutorialDrawnWeaponInstanceId":-2147483648)",
       R"("RebirthPoints":0, "BoostUntilStage":0, "TutorialDrawnWeaponInstanceId":-1)"},
      {R"("MineTickets":5)", R"("MineTickets":2)"},
      {R"("MineTickets":5, "PurchasedProductIds":["a", " ", "mine_daily_pass", "a", "ad_free_auto_gem"])",
       R"("MineTickets":5, "AdsRemoved":true, "AutoGemUnlocked":true,
          "PurchasedProductIds":["a", "mine_daily_pass", "ad_free_auto_gem"])"},
      {R"("PurchasedProductIds":["season_vip_pass"], "SeasonId":"b", "SeasonVipSeasonId":"a", "AdsRemoved":true)",
       R"("SeasonVipPurchased":false, "AdsRemoved":true)"},
      {R"("PetOwnedMask":1544, "SelectedPetId":12, "PetLevels":[4, 0, 0, 99])",
       R"("PetOwnedMask":520, "SelectedPetId":9, "PetLevels":[0, 0, 0, 10, 0, 0, 0, 0, 0, 1])"},
      {R"("PetOwnedMask":8, "SelectedPetId":12, "HeroLevels":[-1, 2])",
       R"("SelectedPetId":3, "HeroLevels":[0, 2, 0, 0, 0, 0])"},
      {R"("Weapons":[{}, {}, {"InstanceId":5}], "EquippedWeaponIds":[2, 2], "WeaponSlots":[2, 5, 9, 5])",
       R"("EquippedWeaponIds":[2, -1, -1], "NextWeaponInstanceId":6,
          "WeaponSlots":[1, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1])"},
      {R"("Weapons":[{"InstanceId":3}, {"InstanceId":1}, {"InstanceId":1}, {"InstanceId":1}, {"InstanceId":2}])",
       R"("NextWeaponInstanceId":6, "WeaponSlots":[3, 1, 2, 4, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1])"},
      {R"("Weapons":[{"InstanceId":2147483647}, {"InstanceId":2147483647}], "EquippedWeaponIds":[1, 2147483647])",
       R"("EquippedWeaponIds":[1, 2147483647, -1])"},
      // The starter takes the largest id, and the counter stays at the top.
      {R"("NextWeaponInstanceId":2147483647)", R"("NextWeaponInstanceId":2147483647)"},
      // The shipped table's challenge at 996 brings 2000 monsters, the most the game holds.
      {R"("ChallengeLevel":2147483647)", R"("ChallengeLevel":996, "HasClearedFirstChallenge":true)"},
      {R"("ChallengeLevel":996)", R"("ChallengeLevel":996)"},
      {R"("ChallengeLevel":-5)", R"("ChallengeLevel":1)"},
      {R"("ChallengeLevel":2, "TutorialDrawnWeaponInstanceId":1)",
       R"("HasCompletedFirstAttackUpgradeTutorial":true, "TutorialDrawnWeaponInstanceId":-1)"},
      {R"("Weapons":[{"InstanceId":2}], "EquippedWeaponIds":[-1, 2], "TutorialDrawnWeaponInstanceId":2)",
       R"("HasCompletedEarlyTutorial":true, "HasCompletedFirstWeaponDraw":true, "HasClearedFirstChallenge":true)"},
  };
  // For the weapons {}, {} and 5, the two without an id become 1 and 2. Weapon 2 stays in the
  // first equip slot, so its repeat there and its bag cell are cleared. The unknown 9 and the
  // second 5 leave the bag as well, and weapon 1, which had no cell, takes the first free one: 1,
  // 5.
  for (const auto& [stored, expected] : storedAndExpected) {
    SCOPED_TRACE(stored);
    const PlayerProgress progress = Normalized(stored);
    const Json written = ParseJson(WriteProgressJson(progress));
    const Json wanted = ParseJson("{" + std::string(expected) + "}");
    // Only the members a case names are compared, so a case says nothing about the others.
    for (const auto& member : wanted.items()) EXPECT_EQ(written.at(member.key()), member.value()) << member.key();

    PlayerProgress again = progress;
    // Normalising a repaired record must change nothing, or a save would drift a little with each
    // load.
    again.Normalize();
    EXPECT_TRUE(again == progress);
  }
}

TEST_F(Progress, TheBagAndTheTankHoldOnlySoMuch) {
  PlayerProgress progress;
  // One weapon more than the 16 bag cells and five fish more than the tank's 20, so both lists
  // have to be cut.
  progress.Weapons.resize(17);
  progress.FishInventory.resize(25);
  progress.Normalize();
  EXPECT_EQ(progress.FishCollectionCount, 20);
  EXPECT_EQ(progress.Weapons.size(), 16u);

  const PlayerProgress full = progress;
  // A full bag answers -1 and leaves the whole record as it was, the id counter included.
  EXPECT_EQ(progress.AddWeapon(1), -1);
  EXPECT_TRUE(progress == full);

  progress.ClearWeaponBagCellOf(4);
  // The unknown definition has to be refused before an id or the free cell is used up: the next
  // weapon still gets the id the counter held and lands in cell 3, which weapon 4 gave up.
  EXPECT_THROW(progress.AddWeapon(99), KeyNotFoundError);
  const int added = progress.AddWeapon(WeaponKind::Piercing, WeaponGrade::B);
  EXPECT_EQ(added, full.NextWeaponInstanceId);
  EXPECT_EQ(progress.WeaponBagCell(added), 3);
  EXPECT_EQ(SoftLaunchContent::GetWeapon(progress.FindWeapon(added)).Grade, WeaponGrade::B);
}

TEST_F(Progress, ANewWeaponTakesAnIdThatNoWeaponHolds) {
  // The largest id leaves nothing above it, and a record may point its next id at a weapon it holds.
  PlayerProgress progress = Normalized(R"("Weapons":[{"InstanceId":2147483647}, {"InstanceId":1}, {"InstanceId":2}])");
  EXPECT_EQ(progress.AddWeapon(1), 3);
  EXPECT_EQ(progress.AddWeapon(1), 4);
  // The counter now points at a weapon that exists. Ids 1 to 4 are all held, so the new weapon
  // gets 5 and the counter moves on to 6.
  progress.NextWeaponInstanceId = 1;
  EXPECT_EQ(progress.AddWeapon(1), 5);
  EXPECT_EQ(progress.NextWeaponInstanceId, 6);
}

TEST_F(Progress, StartersGoToTheirSlotsOrFillTheBag) {
  // Ids follow the order of the rows: the second row, weapon 3 for slot 2, gets id 2 and is
  // equipped there. The rows with -1 get ids 1 and 3 and go to the first two bag cells.
  WriteTable("StarterWeapons", "WeaponId,EquipSlot\n2,-1\n3,2\n4,-1");
  // A list with nothing but null counts as having no weapons, so the starters are still handed
  // out.
  const PlayerProgress progress = Normalized(R"("Weapons":[null])");
  EXPECT_THAT(progress.EquippedWeaponIds, ElementsAre(-1, -1, 2));
  EXPECT_THAT((std::vector{progress.WeaponBagCell(1), progress.WeaponBagCell(3)}), ElementsAre(0, 1));
}

TEST_F(Progress, ASaveOfThisVersionIsWrittenBackByteForByte) {
  // Its members differ from those of a new record, so one that is dropped, renamed or moved shows.
  const std::string save = SampleSave();
  const PlayerProgress progress = ReadProgressJson(save).value();
  // A value this close to the top of 64 bits would be rounded if it passed through a double on the
  // way.
  EXPECT_EQ(progress.Coins, std::numeric_limits<std::int64_t>::max() - 1);
  // The stored file ends in a newline that the writer does not add.
  EXPECT_EQ(WriteProgressJson(progress) + "\n", save);
}

/// The save lists each member once, in the order of the record, and so do the records stored in it.
template <class T>
void ExpectListedOnceInOrder(const T& record) {
  // Starts below zero so that a first member at offset 0 counts as an advance.
  std::ptrdiff_t previous = -1;
  VisitMembers<T>([&](const char* name, auto member) {
    const std::ptrdiff_t offset =
        reinterpret_cast<const char*>(&(record.*member)) - reinterpret_cast<const char*>(&record);
    // Offsets must grow strictly: a repeated member gives an equal offset and a misplaced one a
    // smaller offset, so one comparison finds both.
    EXPECT_GT(offset, previous) << name << " is listed twice or out of place";
    previous = offset;

    using Member = std::remove_cvref_t<decltype(record.*member)>;
    // Nested records are checked on a fresh default value. Offsets belong to the type and not to
    // the contents, so this also works for the element type of a list that is empty here.
    if constexpr (HasMemberList<Member>) ExpectListedOnceInOrder(Member());
    if constexpr (std::ranges::range<Member>) {
      if constexpr (HasMemberList<std::ranges::range_value_t<Member>>) {
        ExpectListedOnceInOrder(std::ranges::range_value_t<Member>());
      }
    }
  });
}

TEST_F(Progress, EverySavedMemberIsListedOnceInItsPlace) {
  // The build refuses a list that names a member twice; a member out of the record's order shows here.
  ExpectListedOnceInOrder(PlayerProgress());
}

// Lists that the build refuses: one that leaves a member out, one that names a member of a base, which the count takes
// for one member, and three with a line for each member that would still save one member and lose the other.
struct TwoMembers {
  int Kept = 0;
  int LeftOut = 0;
};

// The empty type_identity argument only selects the overload, so a list can be walked at compile
// time without a record.
template <class Visitor>
constexpr void ForEachMember(std::type_identity<TwoMembers>, Visitor visit) {
  visit("Kept", &TwoMembers::Kept);
}

// The base counts as one member and Own as another, which makes two, and the list below has two
// lines. The count alone would agree while LeftOut is never saved.
struct OnABase : TwoMembers {
  int Own = 0;
};

template <class Visitor>
constexpr void ForEachMember(std::type_identity<OnABase>, Visitor visit) {
  // This pointer has the type int TwoMembers::*, which is what tells it from a member of OnABase
  // itself.
  visit("Kept", &OnABase::Kept);
  visit("Own", &OnABase::Own);
}

struct ListedTwice {
  int Id = 0;
  int Count = 0;
};

template <class Visitor>
constexpr void ForEachMember(std::type_identity<ListedTwice>, Visitor visit) {
  // Two lines for two members satisfy a count, yet Count is never visited.
  visit("Id", &ListedTwice::Id);
  visit("Id", &ListedTwice::Id);
}

struct PointsAtAnother {
  int Id = 0;
  int Count = 0;
};

template <class Visitor>
constexpr void ForEachMember(std::type_identity<PointsAtAnother>, Visitor visit) {
  // The names differ here, so only comparing the pointers shows that Count's value would be lost.
  visit("Id", &PointsAtAnother::Id);
  visit("Count", &PointsAtAnother::Id);
}

struct NamedTwice {
  int Id = 0;
  int Count = 0;
};

template <class Visitor>
constexpr void ForEachMember(std::type_identity<NamedTwice>, Visitor visit) {
  // The pointers differ here, so only comparing the names shows the clash: an object cannot keep
  // two values under one key.
  visit("Id", &NamedTwice::Id);
  visit("Id", &NamedTwice::Count);
}

static_assert(!ListsEveryMember<TwoMembers>);
static_assert(!ListsEveryMember<OnABase>);
static_assert(!ListsEveryMember<ListedTwice>);
static_assert(!ListsEveryMember<PointsAtAnother>);
static_assert(!ListsEveryMember<NamedTwice>);

TEST(PlayerProgressArrays, AreCutOrPaddedWithZeros) {
  // A source that is too long loses its tail, a short one gains zeros, and a negative length gives
  // an empty list.
  const std::tuple<std::vector<int>, int, std::vector<int>> cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6, {1, 2, 3, 4, 5, 6}},
      {{1, 2}, 4, {1, 2, 0, 0}},
      {{}, 3, {0, 0, 0}},
      {{1, 2}, -1, {}},
  };
  for (const auto& [source, length, resized] : cases) {
    EXPECT_EQ(PlayerProgress::ResizeIntArray(source, length), resized) << length;
  }
}

TEST_F(Progress, AttendanceIsOncePerLocalDay) {
  // Nine hours ahead of UTC, half past midnight on March 2 is still 15:30 on March 1 in UTC, so a
  // rule that went by the UTC day would give different answers below.
  const auto inSeoul = [](const char* time) { return LocalTime{*ParseInstant(time), Duration::FromHours(9)}; };
  PlayerProgress progress;
  EXPECT_TRUE(AttendancePolicy::CanClaim(progress, inSeoul("2026-03-02T00:30+09:00")));
  AttendancePolicy::RecordClaim(progress, inSeoul("2026-03-02T00:30+09:00"));
  EXPECT_EQ(progress.LastAttendanceUtc, "2026-03-01T15:30:00.0000000Z");

  // The UTC day has changed since the claim but the local day has not, so there is no second
  // reward.
  EXPECT_FALSE(AttendancePolicy::CanClaim(progress, inSeoul("2026-03-02T23:59+09:00")));
  // A date before the last claim is refused too, so setting the clock back earns nothing.
  EXPECT_FALSE(AttendancePolicy::CanClaim(progress, inSeoul("2026-02-01T12:00+09:00")));
  EXPECT_TRUE(AttendancePolicy::CanClaim(progress, inSeoul("2026-03-03T00:01+09:00")));
  // No calendar has this date. As text it sorts after every real day, so it must be ignored, or
  // the player could not claim again.
  progress.LastAttendanceDate = "9999-99-99";
  EXPECT_TRUE(AttendancePolicy::CanClaim(progress, inSeoul("2026-03-02T12:00+09:00")));
}

TEST(PurchaseRecord, NeedsIdsACurrencyAndARealPrice) {
  const auto isValid = [](const char* transaction, const char* currency, double price) {
    return PublisherPurchaseRecord{transaction, "pack", "", currency, price}.IsValid();
  };
  EXPECT_TRUE(isValid("t", "KRW", 0));
  EXPECT_FALSE(isValid(" ", "KRW", 1));
  EXPECT_FALSE(isValid("t", "KRWX", 1));
  // NAN fails every ordinary comparison, so a bare check for a negative price would let it
  // through. The casts give the list one element type.
  for (const double price : {-1.0, double{INFINITY}, double{NAN}}) EXPECT_FALSE(isValid("t", "KRW", price));
}

}  // namespace
}  // namespace cindervale::content
