#include "ui/popups/popup_list.h"

#include "engine/scene/template.h"
#include "ui/popups/aquarium/aquarium_popup.h"
#include "ui/popups/attendance_popup.h"
#include "ui/popups/auto_gem_popup.h"
#include "ui/popups/automation_popup.h"
#include "ui/popups/boss_popup.h"
#include "ui/popups/buffs_popup.h"
#include "ui/popups/challenge_popup.h"
#include "ui/popups/challenge_result_popup.h"
#include "ui/popups/cheats/cheat_popup.h"
#include "ui/popups/cheats/cheat_reset_popup.h"
#include "ui/popups/cheats/developer_hud.h"
#include "ui/popups/exploration_popup.h"
#include "ui/popups/hunting_popup.h"
#include "ui/popups/local_purchase_banner.h"
#include "ui/popups/mine_popup.h"
#include "ui/popups/offline_popup.h"
#include "ui/popups/options_popup.h"
#include "ui/popups/pet_popup.h"
#include "ui/popups/purchase_offers.h"
#include "ui/popups/ranking_popup.h"
#include "ui/popups/rebirth_popup.h"
#include "ui/popups/season/season_popup.h"
#include "ui/popups/shop_popup.h"
#include "ui/popups/skins_popup.h"
#include "ui/popups/weapons/weapons_popup.h"

namespace cindervale::ui {
namespace {

struct FeatureList {
  IScreen& ui;
  std::vector<std::unique_ptr<ScreenFeature>> features{};

  template <class T>
  void Add() {
    features.push_back(std::make_unique<T>(ui));
  }
};

}  // namespace

// Popups are bound and built in the order of their ids, whatever their order here.
std::vector<std::unique_ptr<ScreenFeature>> MakePopupFeatures(IScreen& ui) {
  FeatureList list{ui};

  // Weapons, progress and rewards
  list.Add<WeaponsPopup>();
  list.Add<ChallengePopup>();
  list.Add<ChallengeResultPopup>();
  list.Add<RebirthPopup>();

  // Settings, ranking and offers
  list.Add<PurchaseOffers>();
  list.Add<AttendancePopup>();
  list.Add<OfflinePopup>();
  list.Add<OptionsPopup>();
  list.Add<RankingPopup>();
  list.Add<BuffsPopup>();
  list.Add<AutoGemPopup>();
  list.Add<AutomationPopup>();

  // Post-launch and developer popups
  list.Add<MinePopup>();
  list.Add<SkinsPopup>();
  list.Add<AquariumPopup>();
  list.Add<SeasonPopup>();
  list.Add<ShopPopup>();
  list.Add<PetPopup>();
  list.Add<ExplorationPopup>();
  list.Add<HuntingPopup>();
  list.Add<BossPopup>();
  list.Add<DeveloperHud>();
  list.Add<CheatPopup>();
  list.Add<CheatResetPopup>();

  return std::move(list.features);
}

void RegisterPopupComponents() {
  // Weapons
  ComponentTypes::Add<DocumentWeaponDragSource>("DocumentWeaponDragSource");
  ComponentTypes::Add<DocumentWeaponDropTarget>("DocumentWeaponDropTarget");

  // Offers
  ComponentTypes::Add<LocalPurchaseBanner>("LocalPurchaseBanner");
}

}  // namespace cindervale::ui
