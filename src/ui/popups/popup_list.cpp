#include "ui/popups/popup_list.h"

#include "engine/scene/template.h"
#include "ui/popups/challenge_popup.h"
#include "ui/popups/challenge_result_popup.h"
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

  // Post-launch and developer popups

  return std::move(list.features);
}

void RegisterPopupComponents() {
  // Weapons
  ComponentTypes::Add<DocumentWeaponDragSource>("DocumentWeaponDragSource");
  ComponentTypes::Add<DocumentWeaponDropTarget>("DocumentWeaponDropTarget");

  // Offers
}

}  // namespace cindervale::ui
