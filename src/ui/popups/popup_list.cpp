#include "ui/popups/popup_list.h"

#include "engine/scene/template.h"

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

  // Settings, ranking and offers

  // Post-launch and developer popups

  return std::move(list.features);
}

void RegisterPopupComponents() {
  // Weapons

  // Offers
}

}  // namespace cindervale::ui
