/*
 * Shows the two triple buffs as permanently active and can sell the permanent buff package. The
 * popup comes either from an authored layout through Bind or from code through Build; both end in
 * BindCards, which finds the card parts by name and connects their actions. Refresh then writes
 * the same fixed state to both cards without reading any progress.
 */
#include "ui/popups/buffs_popup.h"

#include <utility>

#include "content/feature_scope.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

using Skin = DesignerPopupSkinCatalog;

constexpr double PanelMultiplier = 1.0 / 3;
constexpr double ShellTop = 335;

// What differs between the two cards. The card name is both the name given to the built panel and
// the key by which BindCards finds it again, and the two icon fields are handed to DesignerIcon
// together.
struct Buff {
  const char* cardName;
  Box card;
  WidgetFactory::SkinSlot skinIcon;
  const char* plainIcon;
  const char* title;
  const char* description;
};

// The cards stand side by side at the same height: this one spans 45 to 515 across, the income
// card 565 to 1035, which leaves a gap of 50.
constexpr Buff AttackBuff{"AttackBuffCard", {45, 595, 470, 550}, &Skin::BuffAttack,
                          "AttackStat",     "공격력 버프",       "데미지가 3배로 증가합니다"};
constexpr Buff IncomeBuff{"IncomeBuffCard", {565, 595, 470, 550},          &Skin::BuffIncome, "Income",
                          "돈 버프",        "돈 획득량이 3배로 증가합니다"};

void AddBuffIcon(const PanelBuilder& parent, std::string_view name, const Buff& buff, double x, double y) {
  parent.DesignerIcon(name, buff.skinIcon, IconPath(buff.plainIcon), Box{x, y, 66, 66});
}

// Builds one card but keeps no handles. The names Status, TimerFill, BonusTime, RewardedAction,
// TimerBed and TimerDecoration are what BindBuffCard searches for, so a rename has to be made in
// both places.
void BuildReferenceBuffCard(WidgetFactory& widgets, NodeRef parent, const Buff& buff) {
  Image& panel = PanelBuilder(widgets, parent).DesignerPanel(buff.cardName, buff.card, PanelMultiplier);
  const PanelBuilder card(widgets, panel);
  AddBuffIcon(card, "Icon", buff, 54, 45);
  card.DesignerText("Multiplier", "×3", Box{132, 48, 110, 60}, {33, Cream, 0, TextAlign::Left});
  card.DesignerText("Title", buff.title, Box{30, 126, 410, 58}, {35, Cream});
  card.DesignerText("Description", buff.description, Box{25, 184, 420, 54}, {26, DesignerMutedText});
  card.DesignerText("Status", "", Box{140, 239, 190, 66}, {54, Cream});
  card.Glow(Box{65, 280, 340, 256});
  card.DesignerIcon("Picture", buff.skinIcon, IconPath(buff.plainIcon), Box{145, 318, 180, 180});

  Image& bed = card.Backing("TimerBed", "ProgressTrack", Box{30, 269, 410, 15}, Color::White);
  // The fill is a child of the bed, not of the card, which is why BindBuffCard looks for it with
  // Below instead of Find.
  widgets.CreateRoundedProgressFill("TimerFill", bed, Green, 6, 3, -6, -3);
  // Without a sprite for it the ornament is not created, so BindBuffCard looks it up as optional.
  if (const auto ornament = widgets.DesignerSprite(&Skin::TimerDecoration)) {
    widgets.CreateDesignerIcon("TimerDecoration", panel, ornament);
  }
  widgets.CreateDesignerText("BonusTime", panel, "", 22, Cream);
  // The click is left empty here because BindBuffCard attaches the real one.
  card.DesignerButton("RewardedAction", GoFace, WholeParent, "", 31, {});
}

// Collects the parts of one card, authored or built. The button comes first because its label is
// found through it.
BuffCardBinding BindBuffCard(const AuthoredBinder& card, ClickAction activate) {
  Button* action = card.Click("RewardedAction", std::move(activate));
  return {.Status = card.Find<TextLabel>("Status"),
          .Fill = card.Below<CanvasRect>("TimerFill"),
          .Bonus = card.Find<TextLabel>("BonusTime"),
          .Action = action,
          .ActionLabel = card.For(action).Label(),
          .TimerBed = card.Optional().Find("TimerBed"),
          .TimerDecoration = card.Optional().Find("TimerDecoration")};
}

// Puts a card into its endless state: an infinity sign, a full bar, and the timer parts, bonus
// time and button hidden. The button is also made non-interactable, so showing it again would not
// be enough to make it work.
void UpdateBuffCard(const BuffCardBinding& card) {
  SetText(card.Status, "∞");
  SetRoundedProgress(card.Fill, 1);
  SetActive(card.Bonus, false);
  SetActive(card.TimerBed, false);
  SetActive(card.TimerDecoration, false);
  SetActive(card.Action, false);
  SetInteractable(card.Action, false);
  SetText(card.ActionLabel, "상시 적용 중");
}

}  // namespace

void BuffsPopup::Bind(const AuthoredBinder& content) {
  _buffSubtitle = content.Below<TextLabel>("BuffSubtitle");
  _buffTitle = content.Below<TextLabel>("BuffTitle");
  _buffNote = content.Below("BuffNote");
  BindCards(content);
  content.ClickBelow("BuffDismiss", CloseAction());
  content.ClickBelow("Close", CloseAction());
  SellPackageWith(content.Below<Button>("BuffPreview"));
}

void BuffsPopup::BindCards(const AuthoredBinder& content) {
  _attackBuffCard = BindBuffCard(content.AtDescendant(AttackBuff.cardName), [this] { Game().ActivateAttackBuff(); });
  _incomeBuffCard = BindBuffCard(content.AtDescendant(IncomeBuff.cardName), [this] { Game().ActivateIncomeBuff(); });
}

// Used for the authored and the built price button alike, so that the requested and the registered
// product are the same in both.
void BuffsPopup::SellPackageWith(Button* button) {
  BindRuntimeClick(button, [this] { _offers.RequestLocalPurchase(LocalProductId::PermanentBuffPack); });
  _offers.RegisterLocalPurchaseOffer(LocalProductId::PermanentBuffPack, button);
}

void BuffsPopup::Build(Image& content) {
  WidgetFactory& widgets = Widgets();
  const PanelBuilder page(widgets, content);
  // The package decides the height of the whole popup. With it the shell is 1265 high and ends at
  // 1600, with the dismiss button at 1444; without it the shell ends at 1420 and the button moves
  // up to 1260.
  const bool withPackage = SoftLaunchFeatureScope::PostLaunchFeaturesEnabled();

  ApplyDesignerPopupBackdrop(content);
  BuildDesignerBuffShell(page, ShellTop, withPackage ? 1265 : 1085);
  BuildReferenceBuffCard(widgets, content, AttackBuff);
  BuildReferenceBuffCard(widgets, content, IncomeBuff);
  // Has to follow both card builders, since it searches the content for the nodes they create.
  BindCards({content, nullptr});
  if (withPackage) {
    BuildPackageOffer(page);
  } else {
    // This note takes the place of the offer. When the package is shown, Build creates no note and
    // leaves _buffNote unset.
    _buffNote = page.DesignerText("BuffNote", "", Box{90, 1174, 900, 60}, {26, DesignerMutedText}).GetNode();
  }
  page.DesignerButton("BuffDismiss", NoFace, Box{390, withPackage ? 1444.0 : 1260.0, 300, 120}, "닫기", 31,
                      CloseAction());
}

// The parts are placed relative to top, but the cards and the offer have fixed positions. With top
// at 335 the divider ends at 576, just above the cards at 595; a different top needs those
// positions adjusted too.
void BuffsPopup::BuildDesignerBuffShell(const PanelBuilder& page, double top, double height) {
  page.DesignerPanel("BuffFrame", Box{22, top, 1036, height}, PanelMultiplier);

  const PanelBuilder plaque = page.Inside(page.DesignerBanner("BuffTitlePlaque", Box{60, top + 24, 960, 180}, true));
  AddBuffIcon(plaque, "BuffHeaderAttack", AttackBuff, 42, 57);
  AddBuffIcon(plaque, "BuffHeaderIncome", IncomeBuff, 852, 57);
  _buffTitle = plaque.DesignerText("BuffTitle", "", Box{180, 25, 600, 86}, {58, Cream});
  _buffSubtitle = plaque.DesignerText("BuffSubtitle", "", Box{180, 105, 600, 44}, {24, Cream});

  page.DesignerDivider("BuffHeaderDivider", Box{300, top + 220, 480, 21});
  page.DesignerCloseButton(Box{970, top - 8, 78, 90});
}

void BuffsPopup::BuildPackageOffer(const PanelBuilder& page) {
  // The glow reaches 9 units beyond the offer on each side, 42 against 51 on the left, and is set
  // to ignore hits because it is decoration.
  Image& glow = Widgets().IgnoreHits(page.DesignerPanel("BuffOfferGlow", Box{42, 1162, 996, 268}, PanelMultiplier));
  Widgets().SetInitialColor(glow, {0.45f, 0.77f, 1, 0.28f});

  const PanelBuilder offer = page.Inside(page.DesignerPanel("BuffOffer", Box{51, 1171, 978, 250}, PanelMultiplier));
  AddBuffIcon(offer, "BuffOfferAttack", AttackBuff, 36, 66);
  AddBuffIcon(offer, "BuffOfferIncome", IncomeBuff, 111, 66);
  offer.DesignerText("BuffOfferPlus", "+", Box{184, 62, 54, 74}, {45, Cream});
  offer.DesignerIcon("BuffOfferCurrency", &Skin::CurrencyDiamond, IconPath("Gem"), Box{245, 66, 66, 66});
  offer.DesignerText("BuffOfferGems", "1000", Box{226, 134, 104, 42}, {27, Cream});
  offer.DesignerText("BuffOfferTitle", "영구버프 패키지", Box{350, 37, 280, 50}, {30, Cream, 0, TextAlign::Left});
  offer.DesignerText("BuffOfferCopy", "공격력, 돈 획득량이 3배 증가하는\n버프를 영구적으로 획득합니다.",
                     Box{350, 91, 300, 88}, {21, DesignerMutedText, 0, TextAlign::Left});
  // Built with an empty click, since SellPackageWith binds the purchase.
  SellPackageWith(&offer.DesignerButton("BuffPreview", YesFace, Box{668, 65, 280, 120}, "$7.99", 31, {}));
}

void BuffsPopup::Refresh() {
  SetText(_buffTitle, "영구 버프");
  SetText(_buffSubtitle, "3배 상시 적용 중!");
  SetActive(_buffNote, false);
  UpdateBuffCard(_attackBuffCard);
  UpdateBuffCard(_incomeBuffCard);
}

}  // namespace cindervale::ui
