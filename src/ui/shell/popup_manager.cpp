/*
 * Registers the popups' roots by id, found on an authored canvas or created in code, and switches
 * them so that one at most is active. `_all` holds the popup objects and `_popups` the roots;
 * ShowPopup needs just the root, and runs the popup's own hooks if there is an object. Adopt has
 * to come before binding and building, which take the objects from `_all`. ClosePopup and
 * WelcomePopup name the popup that should follow, and leave opening it to the caller.
 */
#include "ui/shell/popup_manager.h"

#include <algorithm>
#include <utility>

#include "content/feature_scope.h"
#include "content/local_save_service.h"
#include "session/cindervale_game.h"
#include "ui/screen/screen.h"
#include "ui/screen/widget_factory.h"
#include "widgets/runtime_popup_backdrop_dismiss.h"
#include "widgets/runtime_responsive_lobby_layout.h"
#include "widgets/runtime_safe_area.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr Color BackdropColor{0.2f, 0.14f, 0.08f, 0.52f};

// An authored canvas has to use these names too: an id named `Skins` needs a root `Popup_Skins`
// with `SkinsContent` inside.
std::string RootName(PopupId id) { return "Popup_" + NameOf(id); }
std::string ContentName(PopupId id) { return NameOf(id) + "Content"; }

}  // namespace

void PopupManager::Adopt(std::span<Popup* const> popups) {
  _all.assign(popups.begin(), popups.end());
  // The sort is stable, so of two popups with the same id FindPopup returns the one that was
  // passed first.
  std::ranges::stable_sort(_all, {}, &Popup::GetId);
}

void PopupManager::BindAuthoredPopups(const AuthoredBinder& canvas) {
  for (const PopupId id : EnumValues<PopupId>) {
    if (!IsAuthored(id)) continue;
    Node* content = RegisterAuthoredPopup(IsDeveloperPopup(id) ? canvas.Optional() : canvas, id);
    // The root is already registered by now, so an id without a popup object can still be shown;
    // it just has nothing to bind.
    if (Popup* popup = FindPopup(id); popup && content) popup->Bind(canvas.For(content));
  }
}

// Goes by the adopted popups, so an id without an object gets no root here, unlike in
// BindAuthoredPopups.
void PopupManager::BuildPopups(Node& canvas) {
  for (Popup* popup : _all) {
    if (IsBuilt(popup->GetId())) popup->Build(CreatePopupRoot(canvas, popup->GetId()));
  }
}

void PopupManager::DropDeveloperPopups() {
  std::erase_if(_popups, [](const auto& entry) { return IsDeveloperPopup(entry.first); });
  // Otherwise the active id would name a popup whose root is no longer registered.
  if (IsDeveloperPopup(_activePopup)) _activePopup = PopupId::None;
}

bool PopupManager::ShowPopup(PopupId id) {
  // An unknown id changes nothing: the open popup stays, and so does the revision.
  if (!_popups.contains(id)) return false;

  Popup* shown = FindPopup(id);
  // These hooks run while the old popup is still the active one.
  for (Popup* popup : _all) popup->BeforeAnyShow();
  if (shown) shown->BeforeShow();

  // One pass hides the old root and shows the new one. ClosePopup is not involved, so replacing a
  // popup plays no closing sound and brings up no follower.
  for (const auto& [rootId, root] : _popups) SetActive(root, rootId == id);
  _activePopup = id;
  if (!IsDeveloperPopup(id)) GameAudio::Play(Sfx::PopupOpen);
  ++_popupRevision;
  // Comes last, so the hook finds its root active and ActiveId already naming it.
  if (shown) shown->OnShown();
  return true;
}

PopupId PopupManager::ClosePopup() {
  const PopupId closed = _activePopup;
  for (Popup* popup : _all) popup->CloseOverlays();
  for (const auto& [id, root] : _popups) SetActive(root, false);

  // Has to be reset before WelcomePopup is asked below, as that returns `None` while a popup is
  // open.
  _activePopup = PopupId::None;
  if (closed != PopupId::None && !IsDeveloperPopup(closed)) GameAudio::Play(Sfx::PopupClose);
  ++_popupRevision;
  ClearSelection();

  // The notice has been marked as shown, so this second call passes over it and goes on to the
  // offline reward or the attendance.
  if (closed == PopupId::SaveNotice) return WelcomePopup();
  // The flag is read and cleared only when the offline popup closes; closing another one leaves it
  // standing.
  const bool attendanceNext = closed == PopupId::Offline && std::exchange(_showAttendanceAfterOffline, false);
  return attendanceNext ? PopupId::Attendance : PopupId::None;
}

bool PopupManager::CloseTopOverlay() {
  if (_activePopup == PopupId::None) return true;
  Popup* open = Active();
  // False leaves the closing to the caller: a popup is open but had no overlay to give up.
  return open && open->CloseTopOverlay();
}

// The notice is marked as shown when its id is returned, not when it opens, so a caller that drops
// the result loses it.
PopupId PopupManager::WelcomePopup() {
  if (_activePopup != PopupId::None || !Ui().HasProgress()) return PopupId::None;
  // A player whose save was set aside hears where before anything else, the tutorial included.
  if (!LocalSaveService::SetAsideSave().empty() && !std::exchange(_saveNoticeShown, true)) return PopupId::SaveNotice;
  if (!Progress().HasCompletedEarlyTutorial) return PopupId::None;

  const bool canClaimAttendance = Game().CanClaimAttendance();
  if (LocalSaveService::PendingOfflineReward().HasReward()) {
    // With both waiting, the reward goes first and this flag makes ClosePopup name the attendance
    // afterwards.
    _showAttendanceAfterOffline = canClaimAttendance;
    return PopupId::Offline;
  }
  return canClaimAttendance ? PopupId::Attendance : PopupId::None;
}

Popup* PopupManager::FindPopup(PopupId id) const {
  const auto found = std::ranges::find(_all, id, &Popup::GetId);
  return found == _all.end() ? nullptr : *found;
}

bool PopupManager::IsAuthored(PopupId id) const {
  // Without a default case the compiler can warn of a form that has no case here.
  switch (FormOf(id)) {
    case PopupForm::Everywhere:
    case PopupForm::AuthoredOrPostLaunch:
      return true;
    case PopupForm::Developer:
      return Ui().CheatsEnabled();
    case PopupForm::Closed:
    case PopupForm::PostLaunch:
      return false;
  }
  return false;
}

// Differs from IsAuthored for the post-launch forms: `AuthoredOrPostLaunch` is always bound on an
// authored canvas but built only with those features on, and `PostLaunch` is never bound, only
// built.
bool PopupManager::IsBuilt(PopupId id) const {
  switch (FormOf(id)) {
    case PopupForm::Everywhere:
      return true;
    case PopupForm::AuthoredOrPostLaunch:
    case PopupForm::PostLaunch:
      return SoftLaunchFeatureScope::PostLaunchFeaturesEnabled();
    case PopupForm::Developer:
      return Ui().CheatsEnabled();
    case PopupForm::Closed:
      return false;
  }
  return false;
}

Node* PopupManager::RegisterAuthoredPopup(const AuthoredBinder& canvas, PopupId id) {
  const AuthoredBinder root = canvas.At(RootName(id));
  // Without a root the id stays unregistered, and ShowPopup refuses it.
  if (!root) return nullptr;

  if (auto* dismiss = root.Get<RuntimePopupBackdropDismiss>())
    dismiss->Initialize([&ui = Ui()] { ui.CloseTopmostPopup(); });
  const AuthoredBinder safeArea = root.At("SafeArea");
  Node* content = safeArea.Optional().Find(ContentName(id));
  if (!content) content = safeArea.Below(ContentName(id));
  // Authored content has this layout switched off, while content made by CreatePopupRoot gets it
  // configured.
  if (auto* layout = PartOf<RuntimeResponsiveLobbyLayout>(content)) layout->SetEnabled(false);

  Register(id, *root.Root());
  return content;
}

bool PopupManager::FillsAvailableHeight(PopupId id) {
  // The sheets that rise from the foot of the screen reach it on a tall screen too, over the upgrade cards whole.
  return id == PopupId::Season || id == PopupId::Skins || id == PopupId::Aquarium;
}

// Nests root, safe area and content under the names that RegisterAuthoredPopup looks for. The
// content is clear and ignores hits, so a tap beside the popup's widgets can reach the backdrop
// and close it.
Image& PopupManager::CreatePopupRoot(Node& canvas, PopupId id) {
  WidgetFactory& widgets = Widgets();
  Node& root = widgets.Stretch(widgets.CreateImage(RootName(id), canvas, BackdropColor)).GetNode();
  root.GetOrAdd<RuntimePopupBackdropDismiss>().Initialize([&ui = Ui()] { ui.CloseTopmostPopup(); });

  Node& safeArea = widgets.Stretch(widgets.CreateRect("SafeArea", root)).GetNode();
  safeArea.GetOrAdd<RuntimeSafeArea>();

  Image& content = widgets.IgnoreHits(widgets.CreateImage(ContentName(id), safeArea, Color::Clear));
  content.GetNode().GetOrAdd<RuntimeResponsiveLobbyLayout>().Configure(FillsAvailableHeight(id));

  Register(id, root);
  return content;
}

void PopupManager::Register(PopupId id, Node& root) {
  // Keeps a root that was left active on the canvas from showing before ShowPopup asks for it.
  root.SetActive(false);
  _popups[id] = root;
}

}  // namespace cindervale::ui
