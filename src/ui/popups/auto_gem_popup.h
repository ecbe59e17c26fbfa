#pragma once

#include "ui/screen/feature_ports.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The bank that fills with gems over time, and the button that empties it into the player's purse.
class AutoGemPopup final : public Popup {
 public:
  AutoGemPopup(IScreen& ui, IPurchaseOffers& offers) : Popup(ui, PopupId::AutoGem), _offers(offers) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Refresh() override;
  void LiveRefresh() override { Refresh(); }

 private:
  void BuildHeading(const PanelBuilder& frame);
  void BuildBank(const PanelBuilder& frame);
  void BuildReferenceAutoGemOffer(Image& content);

  Handle<TextLabel> _autoGemStatus;
  Handle<Button> _autoGemButton;
  Handle<TextLabel> _autoGemActionLabel;
  Handle<Node> _autoGemBankRoot;
  Handle<TextLabel> _autoGemBankText;
  /// The first only in the authored popup, the second only in the built one.
  Handle<Node> _autoGemBankFill;
  Handle<Node> _autoGemOfferRoot;
  IPurchaseOffers& _offers;
};

}  // namespace cindervale::ui
