/*
 * Shows the skins as a scrolling grid of cards below a header with the bonuses that the unlocked
 * ones give. Build makes the sheet and an empty grid; Refresh fills in the bonuses, rebuilds the
 * cards if the wardrobe has changed, and then prices the next skin. A tap goes through
 * HandleReferenceSkinCard to the game, and the result becomes visible with the next Refresh.
 */
#include "ui/popups/skins_popup.h"

#include "content/shared/player_progress.h"
#include "content/tarrowind_balance.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

/// One fewer than a record can hold.
constexpr int CardCount = 24;
// Later cards go through the pictures again: card 13 shows picture 13 % 12 = 1.
constexpr int PictureCount = 12;

constexpr Color UnlockedCardColor = Color::Hex(0xF8D58D);
constexpr Color LockedCardColor = Color::Hex(0x88734B);
constexpr Color LockedPictureColor{0.22f, 0.2f, 0.16f, 0.63f};

}  // namespace

void SkinsPopup::Build(Image& content) {
  SetPopupBackdropColor(content, {0.2f, 0.16f, 0.11f, 0.58f});
  const PanelBuilder page(Widgets(), content);
  Image& sheet = page.Panel("SkinsSheet", "PanelFlatTan", WholeParent, Color::Hex(0xA87C52));
  // Replaces the full-parent placement with a fixed height from the bottom, so a taller screen
  // shows more backdrop above the sheet.
  WidgetFactory::PlaceFromBottom(sheet, {0, 0, 1080, 1675});
  Widgets().AddPanelPattern(sheet, {0.25f, 0.13f, 0.03f, 0.08f});
  BuildHeader(page.Inside(sheet));
  BuildGrid(page.Inside(sheet));
  // On the sheet's corner, below the gem balance at the top of the shortest screen.
  WidgetFactory::PlaceFromBottom(Widgets().CreateCloseButton(content), {966, 1612, 96, 96});
}

void SkinsPopup::Refresh() {
  const int unlocked = Progress().UnlockedSkinCount;
  SetText(_referenceSkinStats[0], Format("+{0}%", TarrowindBalance::UnlockedSkinDamage(unlocked)));
  SetText(_referenceSkinStats[1], Format("+{0}%", TarrowindBalance::UnlockedSkinSpeed(unlocked)));
  SetText(_referenceSkinStats[2], Format("+{0}%", TarrowindBalance::UnlockedSkinMoney(unlocked)));
  // Must precede the pricing below, because a rebuild makes a new button and a new cost label that
  // starts out empty.
  RefreshReferenceSkinGrid();

  // Done on every refresh, even when the grid is left alone, since gems can change while the
  // wardrobe stays the same.
  const int cost = Game().NextSkinUnlockCost();
  SetText(_skinUnlockText, Format("{0}", cost));
  SetPurchaseAvailability(_skinUnlockButton, _skinUnlockText, Progress().Gems >= cost);
}

void SkinsPopup::BuildHeader(const PanelBuilder& sheet) {
  Image& header = sheet.Panel("SkinsHeader", "PanelPale", Box{0, 0, 1080, 212}, Color::Hex(0xF7D9A4));
  Widgets().AddPanelPattern(header, {0.48f, 0.27f, 0.08f, 0.06f});
  _referenceSkinStats = Widgets().BuildReferenceStats(
      header, {"공격력", "공격속도", "돈 획득량"}, {IconPath("AttackStat"), IconPath("SpeedStat"), IconPath("Income")});
  sheet.Inside(header).Text("SkinTip", "Tip. 스킨을 장착하지 않아도 효과가 적용됩니다", Box{130, 130, 806, 55},
                            {28, Ink});
  sheet.Plain("SkinsDivider", Box{24, 204, 1032, 8}, Ink);
}

void SkinsPopup::BuildGrid(const PanelBuilder& sheet) {
  // A sunken well with a dark rim, so that the row it cuts reads as one that scrolls into view.
  Image& frame = Widgets().IgnoreHits(sheet.Plain("SkinGridFrame", Box{12, 222, 1056, 1432}, Color::Hex(0x583F21)));
  Widgets().IgnoreHits(
      Widgets().Stretch(Widgets().CreateImage("SkinGridBed", frame, Color::Hex(0x765435)), 8, 8, -8, -8));
  ScrollView& scroll = sheet.Scroller("SkinViewport", Box{22, 232, 1036, 1412}, ScrollAxis::Vertical);
  _skinGrid = Widgets().CreateRect("SkinGrid", scroll);
  // Pivot and anchors sit on the same edge, so when the fitter changes the height, that edge stays
  // put and the first row with it.
  _skinGrid->SetPivot({0.5, 1});
  _skinGrid->Pin({0, 1}, {1, 1});
  Node& grid = _skinGrid->GetNode();
  // Four columns take 4 × 236 + 3 × 24 = 1016 of the viewport's 1036. The 24 cards make six rows
  // of 6 × 236 + 5 × 24 = 1536, more than its 1412, hence the scrolling.
  grid.Add<GridLayout>().Configure({.cell = {236, 236}, .spacing = {24, 24}, .columns = 4, .padding = {9, 24, 9, 9}});
  grid.Add<SizeFitter>();
  scroll.SetContent(_skinGrid.Get());
}

void SkinsPopup::RefreshReferenceSkinGrid() {
  // Every kill refreshes the popup, and a card replaced under a finger would lose the tap.
  const Wardrobe wardrobe{Progress().UnlockedSkinCount, Progress().SelectedSkin};
  // An empty _rendered equals no wardrobe, so the first call after Build always makes the cards.
  if (!_skinGrid || _rendered == wardrobe) return;
  _rendered = wardrobe;

  Widgets().ClearChildren(_skinGrid);
  // The old handles belong to cards that were just cleared. BuildCard sets them again only if some
  // card is still next to unlock.
  _skinUnlockButton = nullptr;
  _skinUnlockText = nullptr;
  for (int index = 0; index < CardCount; ++index) BuildCard(index, wardrobe);
}

void SkinsPopup::BuildCard(int index, const Wardrobe& wardrobe) {
  WidgetFactory& w = Widgets();
  // With 5 unlocked, cards 0 to 4 are open, card 5 carries the price, and cards 6 to 23 show just
  // a lock.
  const bool unlocked = index < wardrobe.unlocked;
  Image& card = w.CreateSkinImage(Format("Skin_{0:00}", index), _skinGrid, unlocked ? "CardCream" : "CardGray");
  card.SetColor(unlocked ? UnlockedCardColor : LockedCardColor);
  // Captures only the index; the handler reads the progress again at the tap, so it does not
  // depend on what was true when the card was made.
  Button& button = w.MakeButton(
      card, [this, index] { HandleReferenceSkinCard(index); }, &WidgetFactory::SkinButtonTints);

  const PanelBuilder face(w, card);
  Image& picture = face.Icon("Icon", CatSkinPath(index % PictureCount), Anchors{{0.06, 0.05}, {0.94, 0.94}});
  if (unlocked) {
    if (index == wardrobe.selected) w.AddProceduralCheckMark(card);
    return;
  }

  picture.SetColor(LockedPictureColor);
  face.Icon("Lock", IconPath("Lock"), Anchors{{0.36, 0.34}, {0.64, 0.64}}).SetColor(Cream);
  if (index == wardrobe.unlocked) {
    _skinUnlockButton = button;
    BuildPrice(face);
  }
}

void SkinsPopup::BuildPrice(const PanelBuilder& card) {
  const PanelBuilder pill = card.Inside(
      card.Backing("SkinUnlockCost", "PillFlat", Anchors{{0.13, 0.09}, {0.87, 0.31}}, Color::Hex(0x55381E)));
  pill.Icon("Icon", IconPath("Gem"), Anchors{{0.03, -0.12}, {0.31, 1.12}});
  _skinUnlockText = pill.Line("Cost", "", Anchors{{0.3, 0}, {0.9, 1}}, {30, Cream, 3, TextAlign::Right}, 20);
}

void SkinsPopup::HandleReferenceSkinCard(int index) {
  const int unlocked = Progress().UnlockedSkinCount;
  if (index < unlocked) {
    Game().SelectSkin(index);
  } else if (index == unlocked) {
    // Takes no index, so it may be reached only from the card right after the last unlocked one.
    Game().UnlockNextSkin();
  } else {
    Ui().ShowToast("앞 스킨부터 차례로 해금할 수 있어요.", Amber);
  }
}

}  // namespace cindervale::ui
