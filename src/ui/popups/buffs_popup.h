#pragma once

#include "ui/screen/feature_ports.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// One buff's card. The buffs never run out, so its timer and its action stay hidden.
struct BuffCardBinding {
  Handle<TextLabel> Status;
  Handle<CanvasRect> Fill;
  Handle<TextLabel> Bonus;
  Handle<Button> Action;
  Handle<TextLabel> ActionLabel;
  Handle<Node> TimerBed;
  Handle<Node> TimerDecoration;
};

/// Shows that triple attack and triple income are in force.
class BuffsPopup final : public Popup {
 public:
  BuffsPopup(IScreen& ui, IPurchaseOffers& offers) : Popup(ui, PopupId::Buffs), _offers(offers) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Refresh() override;
  void LiveRefresh() override { Refresh(); }

 private:
  void BindCards(const AuthoredBinder& content);
  void SellPackageWith(Button* button);
  void BuildDesignerBuffShell(const PanelBuilder& page, double top, double height);
  void BuildPackageOffer(const PanelBuilder& page);

  Handle<TextLabel> _buffTitle;
  Handle<TextLabel> _buffSubtitle;
  Handle<Node> _buffNote;
  BuffCardBinding _attackBuffCard;
  BuffCardBinding _incomeBuffCard;
  IPurchaseOffers& _offers;
};

}  // namespace cindervale::ui
