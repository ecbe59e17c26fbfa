#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "session/core/companions.h"
#include "ui/screen/popup_id.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_feature.h"
#include "widgets/runtime_responsive_lobby_layout.h"

namespace cindervale::ui {

class IPurchaseOffers;
class RuntimeTypography;

/// The screen, on the session's node. At wake it binds the authored canvas beneath that node, or builds one in code if
/// there is none. It holds no game state: it reads the session when that announces a change, and sends it commands.
class DocumentFidelityUI final : public Component, public IScreen, public IGameScreen, public IAuthoredScreen {
 public:
  static constexpr std::string_view CanvasName = "DocumentFidelityCanvas";

  DocumentFidelityUI();
  ~DocumentFidelityUI() override;

  /// After the session, before everything else.
  int UpdateOrder() const override { return -900; }

  // Popups

  /// Replaces the open one. A popup that this form of the screen lacks is ignored.
  void ShowPopup(PopupId id) override;
  void ClosePopup() override;
  /// What the back key and a backdrop tap do: closes an overlay if there is one, else the popup.
  void CloseTopmostPopup() override;
  PopupId ActivePopup() const override;
  /// Moves with every opening and closing, so a late completion can tell whether its popup is still the one open.
  int PopupRevision() const override;
  bool IsBlockingPopupOpen() const override { return ActivePopup() != PopupId::None; }

  /// The colour chooses the sound only.
  void ShowToast(std::string_view keyOrKorean, Color color) override;

  // Refreshing

  void Refresh() override;
  void RefreshActivePopup() override;
  void RefreshLocalizations() override;
  void RefreshEarlyTutorialGuides() override;

  // The stage cover

  bool BeginStageTransitionCover(std::function<void(bool covered)> completed) override;
  bool RevealAfterStageTransition(std::function<void()> completed) override;
  void AbortStageTransition(bool settleGameplayCallbacks) override;
  /// The cover's whole play, without the session.
  void PlayStageTransitionPreview();

  // For the features

  /// Null without one on this node.
  CindervaleGame* Session() const override;
  /// Whether there is a session and it has its record.
  bool HasProgress() const override;
  bool CheatsEnabled() const override;
  void SuppressDeveloperUiIfDisabled() override;

  bool UsesAuthoredHierarchy() const override { return _usesAuthoredHierarchy; }
  /// The paths that the bind looked for in vain. Empty for a complete canvas.
  const std::vector<std::string>& UnboundNames() const { return _unboundNames; }
  Node* CanvasNode() const override { return _canvas.Get(); }
  CanvasRect* HudRoot() const override { return _safeArea.Get(); }
  WidgetFactory& Widgets() const override;
  RuntimeTypography& Typography() const;
  Component& Host() override { return *this; }
  /// Throws if the popup list has none.
  IPurchaseOffers& Offers() const;

 private:
  struct Shell;

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnQuit() override;
  void OnDisable() override;
  void OnDestroy() override;

  void BindAuthoredInterface(Node& canvas);
  void BuildInterface();
  void SubscribeToSession(CindervaleGame& game);
  Routine OpenWelcomePopups();
  void RefreshOffers() const;
  void UpdateLivePopups();

  std::unique_ptr<Shell> _shell;
  std::vector<std::unique_ptr<ScreenFeature>> _features;
  Handle<CindervaleGame> _game;
  Handle<Node> _canvas;
  Handle<CanvasRect> _safeArea;
  bool _usesAuthoredHierarchy = false;
  std::vector<std::string> _unboundNames;
  double _nextLivePopupRefreshAt = 0;
};

}  // namespace cindervale::ui
