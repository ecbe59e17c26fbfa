/*
 * Runs the screen's life: it binds or builds the interface, passes session changes to the HUD,
 * popups and guides, and forwards public calls to the parts held in Shell. A StateChanged event
 * leads to a full Refresh, while OnUpdate moves the HUD every frame and gives the open popup a
 * slower live refresh. Refresh and the HUD updates wait for HasProgress, because the HUD reads the
 * session's record. OnWake must come first, as it sets the session, canvas and safe area.
 */
#include "ui/shell/document_fidelity_ui.h"

#include <stdexcept>
#include <utility>

#include "content/developer_ui_policy.h"
#include "content/lan.h"
#include "content/local_save_service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "session/cindervale_game.h"
#include "ui/popups/popup_list.h"
#include "ui/screen/palette.h"
#include "ui/screen/runtime_typography.h"
#include "ui/shell/hud/hud.h"
#include "ui/shell/popup_manager.h"
#include "ui/shell/screen_canvas.h"
#include "ui/shell/stage_cover.h"
#include "ui/shell/toast.h"
#include "ui/shell/tutorial/early_tutorial_guides.h"
#include "widgets/ui_lan.h"

namespace cindervale::ui {
namespace {

constexpr double LiveRefreshSeconds = 0.25;

}  // namespace

// The members are built in the order declared: typography precedes the widgets that take it, and
// the cover precedes the toast. The screen is still being constructed when it is handed to them,
// with _shell unset and later members such as _game not yet alive, so their constructors may keep
// the reference but must not call into it.
struct DocumentFidelityUI::Shell {
  explicit Shell(DocumentFidelityUI& ui)
      : widgets(typography, [&ui] { ui.ClosePopup(); }), hud(ui), cover(ui), toast(ui, cover), popups(ui), guides(ui) {}

  RuntimeTypography typography;
  WidgetFactory widgets;
  Hud hud;
  StageCover cover;
  Toast toast;
  PopupManager popups;
  EarlyTutorialGuides guides;

  /// From the popup list; null where it has none.
  IPurchaseOffers* offers = nullptr;
  const IWeaponTutorialTargets* weaponTargets = nullptr;
  IDeveloperHud* developerHud = nullptr;

  std::vector<Handle<UiLan>> localizedTexts;
  int localizedTextsVersion = -1;
  ScopedSubscription stateChanged;
};

DocumentFidelityUI::DocumentFidelityUI() : _shell(std::make_unique<Shell>(*this)) {
  // Runs in the body, once _shell is set, since the features receive this screen. _features owns
  // them; offers, weaponTargets and developerHud are plain pointers that own nothing.
  PopupFeatures made = MakePopupFeatures(*this);
  _features = std::move(made.features);
  _shell->popups.Adopt(made.popups);
  _shell->offers = made.offers;
  _shell->weaponTargets = made.weaponTargets;
  _shell->developerHud = made.developerHud;
}

DocumentFidelityUI::~DocumentFidelityUI() = default;

void DocumentFidelityUI::ShowPopup(PopupId id) {
  if (IsDeveloperPopup(id) && !CheatsEnabled()) return SuppressDeveloperUiIfDisabled();
  if (id == PopupId::Shop) return ShowToast(Lan::Get("Toast.ShopNotImplemented"), Amber);
  // False means nothing was opened, so there is nothing new to fill. Otherwise the content, guides
  // and texts are brought up to date at once instead of at the next state change.
  if (!_shell->popups.ShowPopup(id)) return;

  RefreshActivePopup();
  RefreshEarlyTutorialGuides();
  RefreshLocalizations();
}

void DocumentFidelityUI::ClosePopup() {
  const PopupId next = _shell->popups.ClosePopup();
  RefreshEarlyTutorialGuides();
  if (next != PopupId::None) ShowPopup(next);
}

void DocumentFidelityUI::CloseTopmostPopup() {
  if (!_shell->popups.CloseTopOverlay()) ClosePopup();
}

PopupId DocumentFidelityUI::ActivePopup() const { return _shell->popups.ActiveId(); }
int DocumentFidelityUI::PopupRevision() const { return _shell->popups.Revision(); }

void DocumentFidelityUI::ShowToast(std::string_view keyOrKorean, Color color) {
  _shell->toast.ShowToast(keyOrKorean, color);
}

void DocumentFidelityUI::Refresh() {
  if (!HasProgress()) return;

  _shell->hud.Refresh();
  for (Popup* popup : _shell->popups.All()) popup->RefreshAlways();
  UpdateLivePopups();
  RefreshActivePopup();
  RefreshEarlyTutorialGuides();
  // UpdateLivePopups also refreshes the offers, but it may return early within its quarter second,
  // so a state change asks for them here regardless.
  RefreshOffers();
  RefreshLocalizations();
}

void DocumentFidelityUI::RefreshActivePopup() {
  if (Popup* open = _shell->popups.Active(); open && HasProgress()) open->Refresh();
}

void DocumentFidelityUI::RefreshLocalizations() {
  if (!_canvas) return;

  const int version = Widgets().HierarchyVersion();
  // The exchange stores the new version and returns the old one in a single step. From 7 to 8 the
  // tree is searched again; at 8 and 8 the cached list serves. Inactive nodes are included, so
  // closed popups get their texts too.
  if (std::exchange(_shell->localizedTextsVersion, version) != version) {
    const std::vector<UiLan*> found = _canvas->GetAllInChildren<UiLan>(Search::IncludeInactive);
    _shell->localizedTexts.assign(found.begin(), found.end());
  }
  for (const Handle<UiLan>& text : _shell->localizedTexts) {
    if (text) text->Refresh();
  }
}

void DocumentFidelityUI::RefreshEarlyTutorialGuides() { _shell->guides.RefreshEarlyTutorialGuides(); }

bool DocumentFidelityUI::BeginStageTransitionCover(std::function<void(bool)> completed) {
  return _shell->cover.BeginStageTransitionCover(std::move(completed));
}

bool DocumentFidelityUI::RevealAfterStageTransition(std::function<void()> completed) {
  return _shell->cover.RevealAfterStageTransition(std::move(completed));
}

void DocumentFidelityUI::AbortStageTransition(bool settleGameplayCallbacks) {
  _shell->cover.AbortStageTransition(settleGameplayCallbacks);
}

void DocumentFidelityUI::PlayStageTransitionPreview() { _shell->cover.PlayStageTransitionPreview(); }

CindervaleGame* DocumentFidelityUI::Session() const { return _game.Get(); }
bool DocumentFidelityUI::HasProgress() const { return _game && LocalSaveService::HasData(); }
bool DocumentFidelityUI::CheatsEnabled() const { return _game && CindervaleGame::CheatsEnabled(); }

void DocumentFidelityUI::SuppressDeveloperUiIfDisabled() {
  if (CheatsEnabled()) return;
  DeveloperUiPolicy::SuppressInHierarchy(&GetNode());
  _shell->popups.DropDeveloperPopups();
  if (_shell->developerHud) _shell->developerHud->OnDeveloperUiSuppressed();
}

WidgetFactory& DocumentFidelityUI::Widgets() const { return _shell->widgets; }
RuntimeTypography& DocumentFidelityUI::Typography() const { return _shell->typography; }

IPurchaseOffers& DocumentFidelityUI::Offers() const {
  if (!_shell->offers) throw std::logic_error("The popup list has no purchase offers.");
  return *_shell->offers;
}

void DocumentFidelityUI::OnWake() {
  // Must precede the suppression below, since CheatsEnabled is false without a session and the
  // developer UI would be removed even with cheats on.
  _game = GetNode().Get<CindervaleGame>();
  SuppressDeveloperUiIfDisabled();
  Typography().Prepare();

  if (Node* authored = FindAuthoredCanvasRoot(GetNode())) {
    BindAuthoredInterface(*authored);
  } else {
    BuildInterface();
  }

  // The targets are looked up in the HUD, so this has to follow the bind or build. The Refresh at
  // the end is needed because the subscription reports only later changes.
  const Hud& hud = _shell->hud;
  _shell->guides.EnsureEarlyTutorialGuides(hud.upgrades.ButtonOf(UpgradeKind::Attack),
                                           hud.lobby.FindLobbyTutorialTarget(LobbyFeatureId::Weapons),
                                           _shell->weaponTargets);
  if (_game) SubscribeToSession(*_game);
  Refresh();
}

void DocumentFidelityUI::OnEnable() { AbortStageTransition(false); }

void DocumentFidelityUI::OnStart() { StartRoutine(OpenWelcomePopups()); }

void DocumentFidelityUI::OnUpdate() {
  if (Input::WasPressed(Key::Back)) CloseTopmostPopup();
  if (_shell->developerHud && CheatsEnabled()) _shell->developerHud->UpdateDeveloperCheats();
  if (!HasProgress()) return;

  _shell->hud.Update();
  UpdateLivePopups();
  if (Popup* open = _shell->popups.Active()) open->Update();
}

void DocumentFidelityUI::OnLateUpdate() {
  if (HasProgress()) _shell->hud.crosshair.UpdateCrosshairPosition(Time::Delta());
}

// Settling the cover during the shutdown would have the session begin a round in a scene that is being torn down.
void DocumentFidelityUI::OnQuit() { AbortStageTransition(false); }

void DocumentFidelityUI::OnDisable() {
  // Passing true asks the cover to settle the gameplay callbacks, so a round waiting on a cut
  // transition can still begin; OnEnable and OnQuit pass false.
  AbortStageTransition(true);
  _shell->hud.timePenalty.ResetTimePenaltyFeedback();
}

void DocumentFidelityUI::OnDestroy() {
  AbortStageTransition(true);
  Typography().ReleaseRuntimeTypography();
  // The handler captures this screen, so it must not outlive it.
  _shell->stateChanged.Cancel();
}

void DocumentFidelityUI::BindAuthoredInterface(Node& canvasNode) {
  const Hydration::Scope hydrating(Widgets().GetHydration());
  _usesAuthoredHierarchy = true;
  _canvas = canvasNode;
  Widgets().SetCanvas(&canvasNode);

  const AuthoredBinder canvas(canvasNode, &_unboundNames);
  _shell->cover.Bind(canvas);
  _safeArea = canvas.Find<CanvasRect>(HudRootPath);
  // Without a HUD root the cover is still bound, but the HUD, toast and popups are not.
  if (!_safeArea) return;

  const AuthoredBinder hud = canvas.For(_safeArea);
  _shell->hud.BindAuthoredHud(hud);
  _shell->toast.Bind(hud);
  if (_shell->developerHud && CheatsEnabled()) _shell->developerHud->BindAuthoredDeveloperHud(hud);
  _shell->popups.BindAuthoredPopups(canvas);
  if (_shell->offers) _shell->offers->BindAuthoredPurchaseBanners(canvas);
}

void DocumentFidelityUI::BuildInterface() {
  _canvas = BuildCanvas(GetNode());
  // Comes before the HUD is built, as the factory finds its designer skin through this canvas.
  Widgets().SetCanvas(_canvas.Get());
  Typography().RebindAuthoredTypographyToSafeFont(*_canvas);
  _safeArea = BuildHudRoot(Widgets(), *_canvas);

  _shell->hud.BuildHud(*_safeArea);
  _shell->toast.BuildToast(*_safeArea);
  if (_shell->developerHud && CheatsEnabled()) _shell->developerHud->BuildDeveloperCheatHud(*_safeArea);
  _shell->popups.BuildPopups(*_canvas);
}

void DocumentFidelityUI::SubscribeToSession(CindervaleGame& game) {
  _shell->stateChanged = game.StateChanged.Subscribe([this] { Refresh(); });
  _shell->toast.Subscribe(game);
  _shell->hud.Subscribe(game);
  for (const auto& feature : _features) feature->Subscribe(game);
}

Routine DocumentFidelityUI::OpenWelcomePopups() {
  co_await NextFrame{};
  if (const PopupId welcome = _shell->popups.WelcomePopup(); welcome != PopupId::None) ShowPopup(welcome);
}

void DocumentFidelityUI::RefreshOffers() const {
  if (_shell->offers) _shell->offers->RefreshLocalPurchaseOffers();
}

void DocumentFidelityUI::UpdateLivePopups() {
  // Unscaled time keeps this going while game time is slowed or stopped. A pass at 10.0 sets the
  // next to 10.25, and calls from OnUpdate or Refresh before then return at once. The clock starts
  // at 0, so the first call passes.
  if (Time::UnscaledNow() < _nextLivePopupRefreshAt) return;
  _nextLivePopupRefreshAt = Time::UnscaledNow() + LiveRefreshSeconds;

  RefreshOffers();
  if (Popup* open = _shell->popups.Active()) open->LiveRefresh();
}

}  // namespace cindervale::ui
