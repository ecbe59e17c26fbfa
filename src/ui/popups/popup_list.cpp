#include "ui/popups/popup_list.h"

#include "engine/scene/template.h"
#include "ui/popups/attendance_popup.h"
#include "ui/popups/auto_gem_popup.h"
#include "ui/popups/automation_popup.h"
#include "ui/popups/buffs_popup.h"
#include "ui/popups/challenge_popup.h"
#include "ui/popups/challenge_result_popup.h"
#include "ui/popups/local_purchase_banner.h"
#include "ui/popups/offline_popup.h"
#include "ui/popups/options_popup.h"
#include "ui/popups/purchase_offers.h"
#include "ui/popups/ranking_popup.h"
#include "ui/popups/rebirth_popup.h"
#include "ui/popups/weapons/weapons_popup.h"

namespace cindervale::ui {
namespace {

struct FeatureList {
  DocumentFidelityUI& ui;
  std::vector<std::unique_ptr<ScreenFeature>> features{};

  template <class T>
  void Add() {
    features.push_back(std::make_unique<T>(ui));
  }
};

}  // namespace

// Popups are bound and built in the order of their ids, whatever their order here.
std::vector<std::unique_ptr<ScreenFeature>> MakePopupFeatures(DocumentFidelityUI& ui) {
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
