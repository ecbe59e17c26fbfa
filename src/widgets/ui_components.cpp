/*
 * Registers the widgets under fixed names and puts the static state they share back to its
 * starting values.
 */
#include "widgets/ui_components.h"

#include "engine/scene/template.h"
#include "widgets/runtime_haptics.h"
#include "widgets/runtime_locked_button_toast.h"
#include "widgets/runtime_popup_backdrop_dismiss.h"
#include "widgets/runtime_responsive_lobby_layout.h"
#include "widgets/runtime_safe_area.h"
#include "widgets/ui_lan.h"
#include "widgets/ui_time_leak_feedback.h"
#include "widgets/ui_upgrade_success_feedback.h"

namespace cindervale::ui {

// The strings do not follow the class names: a renamed class can keep its string, but a changed
// string no longer matches data that holds the old one.
void RegisterUiComponents() {
  ComponentTypes::Add<RuntimeAutoRepeatButton>("RuntimeAutoRepeatButton");
  ComponentTypes::Add<RuntimeLockedButtonToast>("RuntimeLockedButtonToast");
  ComponentTypes::Add<RuntimePopupBackdropDismiss>("RuntimePopupBackdropDismiss");
  ComponentTypes::Add<RuntimeResponsiveLobbyLayout>("RuntimeResponsiveLobbyLayout");
  ComponentTypes::Add<RuntimeSafeArea>("RuntimeSafeArea");
  ComponentTypes::Add<UiLan>("UiLan");
  ComponentTypes::Add<UiMotion>("UiMotion");
  ComponentTypes::Add<UiParticleGraphic>("UiParticleGraphic");
  ComponentTypes::Add<UiTimeLeakFeedback>("UiTimeLeakFeedback");
  ComponentTypes::Add<UiUpgradeSuccessFeedback>("UiUpgradeSuccessFeedback");
}

// Statics outlive the components that use them. A suspend flag left set, for one, would keep later
// safe areas or lobby layouts from applying themselves.
void ResetUiComponentStatics() {
  RuntimeHaptics::ResetStatics();
  UiMotionCatalog::ResetRuntimeCache();
  RuntimeSafeArea::SuspendEditorUpdates = false;
  RuntimeResponsiveLobbyLayout::SuspendEditorUpdates = false;
}

}  // namespace cindervale::ui
