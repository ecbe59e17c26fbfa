/*
 * Lets the player recruit pets, choose a companion and raise its level. Build makes the status
 * card, a slot for each pet and two action buttons; their handlers only call the game and leave
 * the widgets alone. What is seen changes in Refresh, which reads the progress again and redraws
 * the card, the buttons and the slots. The pet's index ties it together: it picks the slot, the
 * stored level, the picture and the id passed to SelectPet, so these must stay in the same order.
 */
#include "ui/popups/pet_popup.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

#include "content/shared/player_progress.h"
#include "session/cindervale_game.h"
#include "session/collections/pets.h"
#include "session/record/collection_bonuses.h"

namespace cindervale::ui {
namespace {

constexpr int PetCount = PlayerProgress::PetCount;
constexpr int SlotsPerRow = 5;

constexpr Color CompanionSlotColor = Color::Hex(0xFFE46B);
constexpr Color LockedSlotColor{0.36f, 0.32f, 0.25f, 0.9f};
constexpr Color LockedPictureColor{0.36f, 0.36f, 0.36f, 0.75f};
/// Heavy, so that the green and coral of a price read on the yellow and green buttons.
constexpr double ActionOutline = 5;

// A stored level of 0 is shown as 1, so an owned pet never reads Lv.0.
int LevelOf(const PlayerProgress& progress, int pet) { return std::max(1, progress.PetLevels[pet]); }

}  // namespace

void PetPopup::Build(Image& content) {
  const PanelBuilder frame =
      BuildFeatureShell(content, {"펫", "동료를 모집하고 성장시켜 전투 보너스를 높이세요", CatSkinPath(8)}, 440, 1080);
  BuildStatusCard(frame);
  frame.Text("PetCollectionLabel", "보유 동료", Box{68, 492, 300, 38}, {26, Muted, 0, TextAlign::Left});
  // Slots are appended in order of pet index, because RefreshSlot uses that index to find them.
  for (int pet = 0; pet < PetCount; ++pet) _petSlots.push_back(BuildSlot(frame, pet));
  BuildActions(frame);
  frame.Text("PetSaveNote", "모집과 성장 결과는 즉시 저장됩니다", Box{120, 978, 716, 42}, {26, Muted});
}

void PetPopup::Refresh() {
  RefreshStatus();

  const int cost = CindervaleGame::PetRecruitCost();
  TextLabel* recruitLabel = FindLabel(_petRecruitButton);
  SetText(recruitLabel, Format("새 펫 모집\n{0}", cost));
  // Exactly the price is enough: with a cost of 50, 50 gems allow the purchase and 49 do not.
  SetPurchaseAvailability(_petRecruitButton, recruitLabel, Progress().Gems >= cost);

  RefreshUpgradeButton();
  for (int pet = 0; pet < std::ssize(_petSlots); ++pet) RefreshSlot(pet);
}

void PetPopup::BuildStatusCard(const PanelBuilder& frame) {
  const PanelBuilder card =
      frame.Inside(frame.Panel("PetStatusCard", "CardCream", Box{74, 260, 808, 226}, StatusCardColor));
  // The portrait is fixed to picture 0 and does not follow the selected companion.
  card.Inside(card.Backing("PetPortraitBed", "CardCyan", IconBedSpot, IconBedColor))
      .Icon("Icon", CatSkinPath(0), Anchors{{0.08, 0.12}, {0.92, 0.94}});
  card.Text("PetStatusLabel", "컬렉션 현황", Anchors{{0.32, 0.7}, {0.95, 0.9}}, {26, Muted, 0, TextAlign::Left});
  _petStatus = card.Text("PetStatus", "", Anchors{{0.32, 0.12}, {0.96, 0.72}}, {30, Ink, 0, TextAlign::Left});
}

PetPopup::Slot PetPopup::BuildSlot(const PanelBuilder& frame, int pet) {
  // Pet 7 falls in row 1, column 2, at x 66 + 336 = 402 and y 534 + 156 = 690. A second row ends
  // at 836, 16 above the action buttons at 852, so a third row would run into them.
  const auto [row, column] = std::div(pet, SlotsPerRow);
  const Box box{66.0 + 168 * column, 534.0 + 156 * row, 152, 146};
  Image& card = frame.Panel(Format("PetSlot_{0}", pet), "CardCream", box);
  const PanelBuilder face = frame.Inside(card);
  // The index is captured by value, since the handler outlives this call. The companion badge and
  // the lock share the top right corner, but RefreshSlot never shows both: one needs an owned pet,
  // the other an unowned one.
  return {.button = Widgets().MakeButton(
              card, [this, pet] { Game().SelectPet(pet); }, &WidgetFactory::SkinButtonTints),
          .card = card,
          .picture = face.Icon("Icon", CatSkinPath(pet), Anchors{{0.1, 0.3}, {0.9, 0.96}}),
          .level = face.Text("Level", "", Anchors{{0.1, 0.1}, {0.9, 0.32}}, {26, Ink}),
          .selected = face.Line("Selected", "동행", Anchors{{0.42, 0.86}, {1.04, 1.1}}, {26, Cream, 4}, 19).GetNode(),
          .lock = face.Icon("Lock", IconPath("Lock"), Anchors{{0.6, 0.6}, {0.96, 0.96}}).GetNode()};
}

void PetPopup::BuildActions(const PanelBuilder& frame) {
  // The trailing return type is needed: plain deduction would drop the reference and try to copy
  // the button.
  const auto build = [&](std::string_view name, std::string_view skin, double x, std::string_view label,
                         std::string_view icon, ClickAction action) -> Button& {
    Button& button =
        frame.SkinButton(name, skin, Box{x, 852, 370, 120}, label, {34, Cream, ActionOutline}, std::move(action));
    frame.Inside(button).Icon("Icon", IconPath(icon), Anchors{{0.05, 0.22}, {0.26, 0.88}});
    // Moves the label from the button's centre to the right of the icon, so the two do not cover
    // each other.
    frame.Put(*FindLabel(button), Anchors{{0.25, 0.14}, {0.96, 0.96}});
    return button;
  };
  _petRecruitButton = build("RecruitPet", "ButtonYellow", 86, "새 펫 모집", "Gem", [this] { Game().RecruitPet(); });
  _petUpgradeButton = build("UpgradePet", "ButtonGreen", 500, "펫 성장", "Income", [this] { Game().UpgradePet(); });
}

void PetPopup::RefreshStatus() const {
  const PlayerProgress& progress = Progress();
  // Ids count from 0 and are shown from 1, so pet 0 reads #1. Its level is looked up only once
  // ownership is confirmed.
  const int companion = progress.SelectedPetId;
  const std::string equipped = OwnsPet(progress, companion)
                                   ? Format("장착 펫  #{0} · Lv.{1} · 조각 {2}", companion + 1,
                                            LevelOf(progress, companion), Game().CurrentPetShards())
                                   : "장착 펫  없음";
  // The bitset drops bits at or above PetCount, so the count cannot exceed the total shown beside
  // it.
  const auto owned = std::bitset<PetCount>(progress.PetOwnedMask).count();
  SetText(_petStatus, Format("보유 펫  {0}/{1}\n{2}", owned, PetCount, equipped));
}

// Covers three cases: no companion, a companion at the top level, and one that can still grow. The
// outline is set on every call, so the light rim of the first case does not linger once a pet is
// chosen.
void PetPopup::RefreshUpgradeButton() const {
  TextLabel* label = FindLabel(_petUpgradeButton);
  const bool noPet = !OwnsPet(Progress(), Progress().SelectedPetId);
  // Without a pet the label turns dark on a light rim: a pale, faded one is lost on the green.
  Widgets().AddTextOutline(label, noPet ? Cream : Ink, ActionOutline);
  if (noPet) {
    SetActionState(_petUpgradeButton, "펫 성장\n펫 없음", false);
    SetColor(label, Ink);
  } else if (Game().CurrentPetLevel() >= PlayerProgress::MaxPetLevel) {
    // The top level is tested before the cost is read, so no cost is asked for beyond it; a level
    // above the maximum lands here too.
    SetActionState(_petUpgradeButton, "최고 레벨", false);
    SetColor(label, Green);
  } else {
    const int shards = Game().CurrentPetShards();
    const int cost = Game().CurrentPetUpgradeShardCost();
    // With 7 shards and a cost of 10 the second line reads 7/10 and the button is unavailable; at
    // 10/10 it becomes available.
    SetText(label, Format("펫 성장\n{0}/{1}", shards, cost));
    SetPurchaseAvailability(_petUpgradeButton, label, shards >= cost);
  }
}

void PetPopup::RefreshSlot(int pet) const {
  const Slot& slot = _petSlots[pet];
  const bool owned = OwnsPet(Progress(), pet);
  // A selected id alone is not enough: a pet that is not owned is never marked as the companion.
  const bool companion = owned && pet == Progress().SelectedPetId;
  // A locked slot does not react to taps, so its SelectPet handler is out of reach until the pet
  // is owned and the slot refreshed.
  SetInteractable(slot.button, owned);
  SetColor(slot.card, companion ? CompanionSlotColor : owned ? Color::White : LockedSlotColor);
  SetColor(slot.picture, owned ? Color::White : LockedPictureColor);
  SetText(slot.level, owned ? Format("Lv.{0}", LevelOf(Progress(), pet)) : "");
  SetActive(slot.lock, !owned);
  SetActive(slot.selected, companion);
}

}  // namespace cindervale::ui
