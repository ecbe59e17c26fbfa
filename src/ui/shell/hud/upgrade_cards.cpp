/*
 * Shows each upgrade's value, level and price on a card and sells the next level on a press. The
 * widgets come either from an authored HUD, found by name, or from code that builds them under the
 * same names; both routes fill the same handles in `_cards`, so Refresh need not know which was
 * taken. Refresh reads coins, levels and costs anew on every call and keeps nothing, so it has to
 * run again after any of them changes. Buy itself does not touch the texts.
 */
#include "ui/shell/hud/upgrade_cards.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "session/cindervale_game.h"
#include "ui/screen/widget_factory.h"
#include "widgets/ui_upgrade_success_feedback.h"

namespace cindervale::ui {
namespace {

// Margin between the fill and its panel at both sides, at the foot and, once full, at the top.
constexpr double UpgradeProgressInset = 9;
constexpr Color UpgradeProgressColor = Color::Hex(0x70263D);
constexpr Color EnabledColor = Color::Hex(0x4D5D44);
constexpr Color DisabledColor = Color::Hex(0x221D26);
constexpr Vec2 IconCenter{52, 136};

struct CardLook {
  std::string_view title;
  std::string_view icon;
  // Half the icon's side: 38 gives a square of 76 around IconCenter, from (14, 98) to (90, 174).
  double iconHalfSize;
  /// From the left edge of its third of the screen.
  double x;
};

// Indexed by the value of UpgradeKind, so the rows must stay in the enum's order.
constexpr std::array<CardLook, EnumCount<UpgradeKind>> Looks{{
    {"공격력", "AttackStat", 38, 70},
    {"공격속도", "SpeedStat", 38, 30},
    {"돈 획득량", "Income", 50, -10},
}};

// Uses the number of the kind, so value 1 gives `Upgrade_1`. Authored canvases depend on it:
// renumbering the enum would tie their cards to other upgrades.
std::string CardName(UpgradeKind kind) { return Format("Upgrade_{0}", static_cast<int>(kind)); }

}  // namespace

void UpgradeCards::BindAuthoredUpgradeButtons(const AuthoredBinder& hud) {
  for (const UpgradeKind kind : EnumValues<UpgradeKind>) {
    Card& card = CardOf(kind);
    card.button = hud.Click(CardName(kind), [this, kind] { Buy(kind); });

    // Part names repeat from card to card, so the search starts at this card's own button.
    const AuthoredBinder parts = hud.For(card.button);
    card.value = parts.Below<TextLabel>("UpgradeValue");
    card.level = parts.Below<TextLabel>("UpgradeLevel");
    card.cost = parts.Below<TextLabel>("Cost");
    card.enabledState = parts.Find("StatBed");
    card.disabledState = parts.Find("State_DisabledEmpty");
    card.progressFill = parts.For(card.disabledState).Find<CanvasRect>("State_Progress");
  }
}

void UpgradeCards::BuildUpgradeButtons(CanvasRect& hud) {
  for (const UpgradeKind kind : EnumValues<UpgradeKind>) BuildCard(hud, kind);
}

void UpgradeCards::Refresh() const {
  const std::int64_t coins = Progress().Coins;
  for (const UpgradeKind kind : EnumValues<UpgradeKind>) {
    const Card& card = _cards[static_cast<int>(kind)];
    const int level = Game().GetUpgradeLevel(kind);
    const std::int64_t cost = Game().GetUpgradeCost(kind);
    // A level beyond the cap counts as maxed too.
    const bool maxLevel = level >= SoftLaunchContent::MaxUpgradeLevel;

    SetText(card.value, SoftLaunchContent::FormatNumber(SoftLaunchContent::UpgradeValuePercent(kind, level)));
    SetText(card.level, Format("Lv.{0}", SoftLaunchContent::DisplayedUpgradeLevel(level)));
    SetText(card.cost, maxLevel ? "MAX" : SoftLaunchContent::FormatNumber(cost));
    SetPurchaseAvailability(card.button, card.cost, !maxLevel && coins >= cost);
    // A maxed card cannot be bought, yet it is not short of coins, so it keeps the enabled look.
    // That is why the cap is passed on by itself.
    card.SetUpgradePurchaseState(maxLevel, coins, cost);
  }
}

// Turns on one bed and turns off the other. With 30 of 120 coins the card is short and the fill
// takes a quarter of its room; with 120 the enabled bed shows and the fill is emptied. A cost of
// zero or less never counts as short, which also keeps zero out of the division below.
void UpgradeCards::Card::SetUpgradePurchaseState(bool maxLevel, std::int64_t currentCoins,
                                                 std::int64_t requiredCoins) const {
  const bool isShort = !maxLevel && requiredCoins > 0 && currentCoins < requiredCoins;
  SetActive(enabledState, !isShort);
  SetActive(disabledState, isShort);
  if (!progressFill) return;

  // The casts come before the division, as whole numbers would give 0 for any part-paid cost.
  const double saved = isShort ? Clamp01(static_cast<double>(currentCoins) / static_cast<double>(requiredCoins)) : 0;
  const CanvasRect* panel = progressFill->Parent();
  // A panel 100 high leaves 82 between the insets, so a quarter saved makes the fill 20.5 high.
  // Without a parent, or with one lower than both insets, the room is zero rather than negative.
  const double room = std::max(0.0, (panel ? panel->Size().y : 0) - 2 * UpgradeProgressInset);
  progressFill->SetSizeDelta({-2 * UpgradeProgressInset, saved * room});
  SetActive(progressFill, saved > 0);
}

void UpgradeCards::Buy(UpgradeKind kind) const {
  if (!Game().BuyUpgrade(kind)) return;
  // The feedback component is optional: without it the purchase still stands and no effect is
  // played here.
  if (auto* feedback = ButtonOf(kind)->GetNode().Get<UiUpgradeSuccessFeedback>()) feedback->Play();
}

void UpgradeCards::BuildCard(CanvasRect& hud, UpgradeKind kind) {
  WidgetFactory& widgets = Widgets();
  const int index = static_cast<int>(kind);
  const CardLook& look = Looks[index];
  Card& card = CardOf(kind);

  card.button = widgets.CreateSkinButton(CardName(kind), hud, "", 0, "UpgradeCard", [this, kind] { Buy(kind); },
                                         {.autoRepeat = true, .createLabel = false});
  CanvasRect& rect = card.button->GetRect();
  // With the anchors spanning a third of the HUD, a width of -60 means 60 less than that third.
  // For thirds of 360 the cards run from 70 to 370, 390 to 690 and 710 to 1010, which leaves gaps
  // of 20 and 70 at either edge.
  rect.Place({0, 0}, {0, 0}, {look.x, 28}, {-60, 204});
  rect.SetAnchors({index / 3.0, 0}, {(index + 1) / 3.0, 0});

  // Anchors above 1 lie over the card's upper edge, so the ribbon and its two texts sit on top of
  // the card, not inside it.
  widgets.Pin(CreatePill("TitleRibbon", rect, CaptionRibbon), {0.04, 0.99}, {0.96, 1.24});
  BuildPurchaseStates(card);
  widgets.Pin(widgets.AddIcon(rect, IconPath(look.icon)), {0, 0}, {0, 0}, IconCenter - look.iconHalfSize,
              IconCenter + look.iconHalfSize);

  widgets.Pin(CreateCardText("UpgradeTitle", rect, look.title, 26, 19, TextAlign::Left), {0.1, 1}, {0.62, 1.23});
  card.level =
      widgets.Pin(CreateCardText("UpgradeLevel", rect, "Lv.1", 23, 17, TextAlign::Right), {0.62, 1}, {0.91, 1.23});
  card.value = widgets.Pin(CreateCardText("UpgradeValue", rect, "0", 43, 28), {0.22, 0.4}, {0.97, 0.82});
  widgets.AddTextOutline(card.value, Ink, 4);
  BuildCostPill(card);
}

// Both beds take the same area of the card, since they are shown in turn.
void UpgradeCards::BuildPurchaseStates(Card& card) const {
  WidgetFactory& widgets = Widgets();
  const auto createBed = [&](std::string_view name, Color color) -> Node& {
    Image& bed = widgets.IgnoreHits(widgets.CreateImage(name, card.button, color));
    return widgets.Pin(bed, {0.035, 0.39}, {0.965, 0.94}).GetNode();
  };
  card.enabledState = createBed("StatBed", EnabledColor);
  card.disabledState = createBed("State_DisabledEmpty", DisabledColor);

  // A child of the disabled bed, so it disappears along with it.
  Image& fill = widgets.IgnoreHits(widgets.CreateImage("State_Progress", card.disabledState, UpgradeProgressColor));
  card.progressFill = fill.GetRect();
  // The pivot is at the foot and the height starts at 0, so a growing height fills the panel
  // upwards.
  card.progressFill->Place({0, 0}, {0.5, 0}, {0, UpgradeProgressInset}, {-2 * UpgradeProgressInset, 0});
  card.progressFill->SetAnchors({0, 0}, {1, 0});
}

void UpgradeCards::BuildCostPill(Card& card) const {
  WidgetFactory& widgets = Widgets();
  Image& frame =
      widgets.Pin(CreatePill("CostPillFrame", card.button, Color::Hex(0x3E2515)), {0.12, 0.1}, {0.855, 0.37});
  // Inset by 4 at the sides and 3 above and below, which leaves the frame visible as a border.
  Image& pill = widgets.Stretch(CreatePill("CostPill", frame, Color::Hex(0x5A351D)), 4, 3, -4, -3);
  widgets.Pin(widgets.AddIcon(pill, IconPath("Income")), {0, 0.5}, {0, 0.5}, {8, -22}, {52, 22});
  card.cost = widgets.Pin(CreateCardText("Cost", pill, "50", 29, 20), {0.24, 0}, {0.97, 1});
  widgets.SetInitialColor(card.cost, Coral);
}

TextLabel& UpgradeCards::CreateCardText(std::string_view name, NodeRef parent, std::string_view value, double fontSize,
                                        double minimumFontSize, TextAlign align) const {
  TextLabel& text = Widgets().CreateText(name, parent, value, fontSize, Cream, align);
  Widgets().ConstrainSingleLine(text, minimumFontSize);
  Widgets().AddTextOutline(text, Ink, 3);
  return text;
}

// Ignores hits, so that it does not take the taps meant for the button it decorates.
Image& UpgradeCards::CreatePill(std::string_view name, NodeRef parent, Color color) const {
  Image& pill = Widgets().IgnoreHits(Widgets().CreateSkinImage(name, parent, "PillFlat"));
  Widgets().SetInitialColor(pill, color);
  return pill;
}

}  // namespace cindervale::ui
