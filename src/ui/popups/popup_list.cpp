/*
 * Creates the features and popups of the screen in one place and hands them over as a single
 * owning list, and names the popups' components for data files. Each Add puts the new object in
 * the owning vector, and in a second vector of plain pointers if it is a popup. A few objects are
 * also exposed through the interface the shell needs. Those extra pointers own nothing and stay
 * valid only while the features vector keeps its objects.
 */
#include "ui/popups/popup_list.h"

#include <concepts>
#include <utility>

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
#include "ui/popups/save_notice_popup.h"
#include "ui/popups/season/season_popup.h"
#include "ui/popups/shop_popup.h"
#include "ui/popups/skins_popup.h"
#include "ui/popups/weapons/weapons_popup.h"

namespace cindervale::ui {
namespace {

struct FeatureList {
  IScreen& ui;
  PopupFeatures made{};

  // Constructs T from the screen and whatever other features it uses. Those are passed by
  // reference, so they must have been added earlier.
  template <class T, class... Uses>
  T& Add(Uses&... uses) {
    // The object sits on the heap, so the reference and the plain pointer survive both the move of
    // the unique_ptr and any growth of the vectors.
    auto feature = std::make_unique<T>(ui, uses...);
    T& added = *feature;
    // Decided at compile time: a feature that is not a popup, such as PurchaseOffers, goes into
    // the features list alone.
    if constexpr (std::derived_from<T, Popup>) made.popups.push_back(&added);
    made.features.push_back(std::move(feature));
    return added;
  }
};

}  // namespace

// Popups are bound and built in the order of their ids, whatever their order here.
PopupFeatures MakePopupFeatures(IScreen& ui) {
  FeatureList list{ui};

  // Weapons, progress and rewards
  list.made.weaponTargets = &list.Add<WeaponsPopup>();
  list.Add<ChallengePopup>();
  list.Add<ChallengeResultPopup>();
  list.Add<RebirthPopup>();

  // Settings, ranking and offers
  PurchaseOffers& offers = list.Add<PurchaseOffers>();
  list.made.offers = &offers;
  list.Add<SaveNoticePopup>();
  list.Add<AttendancePopup>();
  list.Add<OfflinePopup>();
  list.Add<OptionsPopup>();
  list.Add<RankingPopup>();
  // Popups that sell something share the one PurchaseOffers made above, which is why it has to be
  // added before them.
  list.Add<BuffsPopup>(offers);
  list.Add<AutoGemPopup>(offers);
  list.Add<AutomationPopup>(offers);

  // Post-launch and developer popups
  list.Add<MinePopup>(offers);
  list.Add<SkinsPopup>();
  list.Add<AquariumPopup>();
  list.Add<SeasonPopup>(offers);
  list.Add<ShopPopup>(offers);
  list.Add<PetPopup>();
  list.Add<ExplorationPopup>();
  list.Add<HuntingPopup>();
  list.Add<BossPopup>();
  list.made.developerHud = &list.Add<DeveloperHud>();
  list.Add<CheatPopup>();
  list.Add<CheatResetPopup>();

  // list.made is a member, so without the move this would attempt a copy, which the unique_ptrs
  // forbid. The objects themselves stay where they are, so the pointers taken above remain right.
  return std::move(list.made);
}

void RegisterPopupComponents() {
  // Weapons
  ComponentTypes::Add<DocumentWeaponDragSource>("DocumentWeaponDragSource");
  // The string is what data files refer to, so it has to stay the same even if the class is
  // renamed.
  ComponentTypes::Add<DocumentWeaponDropTarget>("DocumentWeaponDropTarget");

  // Offers
  ComponentTypes::Add<LocalPurchaseBanner>("LocalPurchaseBanner");
}

}  // namespace cindervale::ui
