#pragma once

#include <array>

#include "content/shared/enums.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// Starts the climb over for rebirth points, and spends them on permanent upgrades. A refresh never locks a button:
/// the session refuses what is not possible and says why.
class RebirthPopup final : public Popup {
 public:
  explicit RebirthPopup(IScreen& ui) : Popup(ui, PopupId::Rebirth) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Refresh() override;

 private:
  struct PermanentRow {
    Handle<TextLabel> text;
    Handle<TextLabel> cost;
  };

  void BuildOffers(const PanelBuilder& page);
  void BuildPermanentRow(const PanelBuilder& page, UpgradeKind kind);

  std::shared_ptr<Sprite> RebirthIcon() const;
  ClickAction BuyAction(UpgradeKind kind);
  void PerformRebirth();
  void HandleRewardedRebirthRequest();

  Handle<TextLabel> _rebirthInfo;
  Handle<TextLabel> _rebirthPointsText;
  Handle<Button> _rebirthButton;
  Handle<Button> _rewardedRebirthButton;
  std::array<PermanentRow, EnumCount<UpgradeKind>> _permanentRows;
};

}  // namespace cindervale::ui
