/*
 * Shows the gems that have built up in the automatic bank and lets the player collect them. The
 * parts are either found in an authored layout or built in code, and a refresh then writes the
 * bank's amount, its limit and the button's state into whichever handles were set. Collecting goes
 * straight to the game, while the purchase button goes through the offers object.
 */
#include "ui/popups/auto_gem_popup.h"

#include "engine/core/format.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {

void AutoGemPopup::Bind(const AuthoredBinder& content) {
  _autoGemStatus = content.Below<TextLabel>("AutoGemStatus");
  _autoGemButton = content.ClickBelow("AutoGemAction", [this] { Game().CollectAutoGemBank(); });
  // Looked up under the button, because a name as common as `Label` may occur elsewhere in the
  // layout. The button must therefore be found first.
  _autoGemActionLabel = content.For(_autoGemButton).Find<TextLabel>("Label");
  _autoGemBankRoot = content.Below("AutoGemBankRoot");
  _autoGemBankText = content.Below<TextLabel>("AutoGemBankAmount");
  _autoGemBankFill = content.Below("AutoGemBankFill");
  content.ClickBelow("CloseButton", CloseAction());
}

void AutoGemPopup::Build(Image& content) {
  SetPopupBackdropColor(content, {0.16f, 0.15f, 0.12f, 0.67f});
  const PanelBuilder page(Widgets(), content);
  // The shadow has the frame's size and lies 5 units to the right and 10 down, so only those edges
  // show.
  page.Backing("AutoGemFrameShadow", "PanelFlatTan", Box{103, 1038, 868, 517}, {0.2f, 0.1f, 0.04f, 0.45f});
  const PanelBuilder frame =
      page.Inside(page.Panel("AutoGemFrame", "PanelFlatPeach", Box{98, 1028, 868, 517}, {0.985f, 1, 1, 1}));
  // The icon and the close button belong to the page, as both reach above the frame's top at 1028.
  page.Icon("Icon", FeatureIconPath("AutoGem"), Box{435, 980, 180, 180});
  BuildHeading(frame);
  BuildBank(frame);
  BuildReferenceAutoGemOffer(content);
  page.CloseButton(Box{883, 1000, 112, 112});
}

void AutoGemPopup::BuildHeading(const PanelBuilder& frame) {
  Widgets().ConstrainSingleLine(frame.Text("AutoGemTitle", "다이아 자동획득", Box{152, 130, 564, 55}, {39, Cream, 5}),
                                35);
  Widgets().IgnoreHits(frame.Plain("AutoGemDivider", Box{180, 182, 510, 6}, Ink));

  // One sentence is split into two labels around a gem. The left part is aligned right and the
  // right part left, so both keep their inner ends by the gem whatever their lengths.
  TextLabel& left =
      frame.Text("AutoGemDescriptionLeft", "1분마다", Box{142, 201, 205, 54}, {30, Ink, 1, TextAlign::Right, Cream});
  left.SetCharacterSpacing(-3);
  WidgetFactory::SetReferenceTextWeight(left, 0.12);
  // As far from the words on its left as from those on its right.
  frame.Icon("Icon", IconPath("Gem"), Box{355, 212, 34, 32});
  TextLabel& right = frame.Text("AutoGemDescriptionRight", "1개씩 획득합니다.", Box{394, 201, 320, 54},
                                {30, Ink, 1, TextAlign::Left, Cream});
  right.SetCharacterSpacing(0.4);
  WidgetFactory::SetReferenceTextWeight(right, 0.1);
}

void AutoGemPopup::BuildBank(const PanelBuilder& frame) {
  _autoGemBankRoot =
      frame.Backing("AutoGemBankPill", "PillCream", Box{284, 268, 300, 50}, Color::Hex(0x8C7A63)).GetNode();
  // Everything in the pill is placed as a share of it, so the icon and the amount move with it.
  const PanelBuilder pill = frame.Inside(_autoGemBankRoot);
  pill.Icon("Icon", IconPath("Gem"), Anchors{{0.02, -0.14}, {0.22, 1.14}});
  _autoGemBankText = pill.Text("AutoGemBankAmount", "0/500", Anchors{{0.22, 0}, {0.96, 1}}, {26, Cream, 3});

  // A little below the bank, which it would otherwise touch.
  _autoGemButton = frame.SkinButton("AutoGemAction", "ButtonCream", Box{275, 330, 313, 136}, "", {40, Cream, 5},
                                    [this] { Game().CollectAutoGemBank(); }, {0.51f, 0.84f, 0.99f, 1});
  // The button is made with an empty text, which `Refresh` fills in through this handle.
  _autoGemActionLabel = FindLabel(_autoGemButton);
  CanvasRect& label = _autoGemActionLabel->GetRect();
  // Lowers the text by 3 units from where the button put it.
  label.SetAnchoredPosition(label.AnchoredPosition() - Vec2(0, 3));

  _autoGemStatus = frame.Text("AutoGemStatus", "", Box{232, 266, 404, 26}, {18, Ink});
  // Hidden because it overlaps the bank pill, which starts 2 units lower. `Refresh` sets its text
  // but does not show it.
  SetActive(_autoGemStatus, false);
}

// The offer has a root of its own, so that one switch governs all of it. The same product id is
// used for the purchase and for registering the button, which keeps the two from drifting apart.
void AutoGemPopup::BuildReferenceAutoGemOffer(Image& content) {
  constexpr LocalProductId Product = LocalProductId::AutoGemNoAdsPack;
  _autoGemOfferRoot = Widgets().Stretch(Widgets().CreateRect("AutoGemOfferGroup", content)).GetNode();
  Button& price = PanelBuilder(Widgets(), _autoGemOfferRoot)
                      .SkinButton("AutoGemOfferPrice", "ButtonGreen", Box{390, 1600, 300, 120}, "$9.99", {31, Cream, 3},
                                  [this] { _offers.RequestLocalPurchase(Product); });
  _offers.RegisterLocalPurchaseOffer(Product, &price);
}

void AutoGemPopup::Refresh() {
  // Before there is progress there is no bank to read, so the texts stay as they were built.
  if (!Ui().HasProgress()) return;
  const int bank = Game().AutoGemBankAmount();
  const int limit = CindervaleGame::AutoGemBankLimit();

  SetText(_autoGemStatus, Format("1분마다 다이아 {0}개 적립", CindervaleGame::AutoGemPerMinute()));
  SetText(_autoGemActionLabel, "다이아 획득");
  // An empty bank can't be collected.
  SetInteractable(_autoGemButton, bank > 0);
  SetActive(_autoGemBankRoot, true);
  SetText(_autoGemBankText, Format("{0} / {1}", bank, limit));
  // The cast matters: 125 of 500 gives 0.25, where whole-number division would give 0 until the
  // bank was full. The limit has to be above zero.
  SetRoundedProgress(_autoGemBankFill, static_cast<double>(bank) / limit);
  SetActive(_autoGemOfferRoot, false);
}

}  // namespace cindervale::ui
