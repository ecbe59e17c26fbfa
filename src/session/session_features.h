/*
 * Builds the session's features as one object and wires them together by reference. Members are
 * constructed from top to bottom and destroyed in reverse, so the order of declaration is also the
 * order of dependency. The constructor needs only the host and the events, which go to the shared
 * state; the other members are built from that state and from earlier siblings.
 */
#pragma once

#include "session/calendar/daily_reset.h"
#include "session/calendar/expansion_clock.h"
#include "session/calendar/exploration.h"
#include "session/calendar/hunting_bounty.h"
#include "session/calendar/missions.h"
#include "session/calendar/season_pass.h"
#include "session/cheats.h"
#include "session/collections/aquarium.h"
#include "session/collections/pets.h"
#include "session/collections/skins.h"
#include "session/combat/combat.h"
#include "session/core/leaderboard_link.h"
#include "session/core/session_state.h"
#include "session/economy/attendance.h"
#include "session/economy/auto_gem_bank.h"
#include "session/economy/automation.h"
#include "session/economy/buffs.h"
#include "session/economy/product_store.h"
#include "session/economy/purchase_reports.h"
#include "session/economy/rebirth.h"
#include "session/economy/rewarded_ads.h"
#include "session/economy/upgrades.h"
#include "session/economy/weapon_loadout.h"
#include "session/economy/weapon_shop.h"
#include "session/modes/boss_raid.h"
#include "session/modes/challenge.h"
#include "session/modes/diamond_mine.h"
#include "session/rounds/encounter.h"
#include "session/rounds/enemy_reports.h"
#include "session/rounds/enemy_spawner.h"
#include "session/rounds/main_crowd.h"
#include "session/rounds/main_rounds.h"
#include "session/rounds/round_ending.h"
#include "session/rounds/stage_transition.h"
#include "session/setup/options.h"

namespace cindervale::session {

/// Everything that `CindervaleGame` is made of, and who uses whom. A feature uses only those listed before it; the two
/// ways back up are the enemies' reports and the `SideMode` of a fight outside the main climb.
struct SessionFeatures {
  // The spawner is built before the reports, which depend on it indirectly through the crowd, so
  // it cannot receive them in its own constructor. The body runs once all members exist, and
  // closes that loop.
  SessionFeatures(Component& host, SessionEvents& events) : state(host, events) { spawner.SetOwner(reports); }

  // First, because every other member takes it by reference; it is therefore also the last to be
  // destroyed. Members such as `rounds` keep references to their siblings, so a copy of this
  // struct would still point into the original.
  SessionState state;
  Combat combat{state};
  LeaderboardLink leaderboard{state};

  EnemySpawner spawner{state};
  MainCrowd crowd{state, spawner};
  Encounter encounter{state, combat};
  StageTransition transition{state};
  MainRounds rounds{state, combat, crowd, encounter, transition};
  RoundEnding ending{state, rounds, transition};
  // Needs the crowd, the rounds and the ending, so it has to follow all three.
  EnemyReports reports{state, crowd, rounds, ending};

  // Ahead of Rebirth, Buffs and Challenge, which are handed it.
  RewardedAds ads{state};
  Upgrades upgrades{state};
  WeaponLoadout loadout{state, combat};
  WeaponShop weapons{state, combat, loadout};
  Rebirth rebirth{state, rounds, ads};
  Attendance attendance{state};
  Buffs buffs{state, ads};
  AutoGemBank gemBank{state};
  ProductStore store{state};
  PurchaseReports purchaseReports{state};
  Automation automation{state, upgrades, store};

  // Has to stay above the missions, the bounty, the aquarium, the mine, the raid and the expansion
  // clock, which take it.
  DailyReset dailyReset{state};
  Missions missions{state, dailyReset};
  SeasonPass seasonPass{state};
  HuntingBounty hunting{state, dailyReset};
  Exploration exploration{state};
  Skins skins{state, combat};
  Aquarium aquarium{state, dailyReset};
  Pets pets{state};

  Challenge challenge{state, rounds, ending, spawner, ads};
  DiamondMine mine{state, rounds, spawner, dailyReset};
  BossRaid bossRaid{state, rounds, ending, spawner, dailyReset};

  ExpansionClock expansion{state, dailyReset, gemBank, automation};
  Options options{state, combat, rounds};
  // Takes the options, the expansion clock and the mine, so moving it above any of them would hand
  // it an object not yet constructed.
  Cheats cheats{state, rounds, options, expansion, mine};
};

}  // namespace cindervale::session
