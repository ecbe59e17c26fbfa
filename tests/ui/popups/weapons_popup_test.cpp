/*
 * Covers the weapons popup: dragging weapons between slots and bag, drawing new ones, and the
 * catalogue and details that open above it. A test writes a loadout as letters, OpenWith turns it
 * into saved weapons with predictable ids, and Weapons prints the result in a similar notation for
 * comparison. Simple drags go through the play script, while PickUp and CarryTo move a finger step
 * by step where the middle of a drag matters. Carried tells which pictures are in the air at that
 * moment.
 */
#include <algorithm>
#include <iterator>
#include <set>
#include <span>

#include "content/lan.h"
#include "content/soft_launch_content.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/input.h"
#include "playtest/screen_probe.h"
#include "support/both_forms_fixture.h"
#include "support/recording_audio_device.h"
#include "ui/popups/weapons/weapon_drag.h"
#include "ui/screen/node_ref.h"
#include "widgets/runtime_scale_pop.h"

namespace cindervale::test {
namespace {

using namespace ui;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// The grades in the three slots and in the bag, '.' for an empty place. The bag's empty tail is left out.
struct Loadout {
  // One letter for each slot, as in "DC.".
  std::string_view equipped;
  // May be shorter than the bag, and the remaining cells are then empty.
  std::string_view bag;
};

class WeaponsPopupTest : public BothFormsTest {
 protected:
  /// Opens the popup on pistols of these grades. Their ids count from 1, slots first.
  void OpenWith(const Loadout& loadout) {
    Arrange([&](PlayerProgress& progress) {
      progress.Weapons.clear();
      progress.WeaponSlots = PlayerProgress::EmptyWeaponSlots();
      progress.NextWeaponInstanceId = 1;
      // Saves one weapon at level 0 and returns its id for the place being filled. "DC." with the
      // bag "B" gives D1 and C2 in the slots and B3 in the first cell.
      const auto add = [&](char letter) {
        if (letter == '.') return PlayerProgress::NoWeapon;
        const auto grade = static_cast<WeaponGrade>(FindEnumValue(WeaponGradeNames, {&letter, 1}));
        const WeaponDefinition& pistol = SoftLaunchContent::GetWeapon(WeaponKind::Single, grade);
        progress.Weapons.push_back({progress.NextWeaponInstanceId, pistol.Id, 0, pistol.Kind, grade});
        return progress.NextWeaponInstanceId++;
      };
      // Slots have to be filled before the bag, as the ids depend on the order.
      std::ranges::transform(loadout.equipped, progress.EquippedWeaponIds.begin(), add);
      std::ranges::transform(loadout.bag, progress.WeaponSlots.begin(), add);
    });
    // The popup may still be open from an earlier loadout in the same test.
    if (Ui().ActivePopup() != PopupId::Weapons) Tap("Side_무기");
  }

  /// "slot 1", "cell 12" or "bag", as the path that a finger aims at.
  static std::string Place(std::string_view place) {
    if (place == "bag") return "InventoryViewport";
    // Both "slot " and "cell " are five characters long.
    const int index = std::stoi(std::string(place.substr(5)));
    if (place.starts_with("slot")) return Format("EquipSlot_{0}", index);
    if (IsAuthored()) return Format("InventorySlot_{0:00}", index);
    // In this form a cell is named after the weapon in it, so a path goes stale when the weapon
    // moves. Ask for it again after each change.
    const int id = Progress().WeaponSlots[index];
    return id < 0 ? Format("EmptyWeaponCell_{0}", index) : Format("Weapon_{0}", id);
  }

  /// Each weapon's grade and id, as in "D1 . . | C2".
  static std::string Weapons() {
    const auto list = [](std::span<const int> ids) {
      std::string text;
      for (const int id : ids) {
        const WeaponSave* weapon = Progress().FindWeapon(id);
        text += weapon ? Format(" {0}{1}", NameOf(weapon->Grade), id) : " .";
      }
      return text;
    };
    // Trailing empty cells are cut, but the bar stops the cut before the slots: two weapons and an
    // empty bag read "D1 C2 . |". The last line drops the leading space.
    std::string text = list(Progress().EquippedWeaponIds) + " |" + list(Progress().WeaponSlots);
    while (text.ends_with(" .")) text.resize(text.size() - 2);
    return text.substr(1);
  }

  // Presses and then moves 15 sideways, which turns the press into a drag. The step between them
  // lets the game see the press before the move. The finger stays down, so the caller has to
  // release or cancel it.
  void PickUp(std::string_view place, int finger = 0) {
    const Vec2 centre = playtest::ReachableCentre(Place(place));
    InputFeed::Press(finger, centre);
    simulation->Step();
    InputFeed::Move(finger, centre + Vec2(15, 0));
    simulation->Step();
  }

  // Moves finger 0, which must already be down, and waits for the picture to catch up. Returns the
  // point so that the caller can release there.
  Vec2 CarryTo(std::string_view place) {
    const Vec2 centre = playtest::ReachableCentre(Place(place));
    InputFeed::Move(0, centre);
    simulation->Wait(0.2);
    return centre;
  }

  /// Where the pictures that follow a finger are.
  static std::vector<Vec2> Carried() {
    std::vector<Vec2> centres;
    for (const Canvas* layer : Ui().CanvasNode()->GetAllInChildren<Canvas>()) {
      const std::string& name = layer->GetNode().Name();
      // A card's picture is in the air only while its canvas has a sorting order of its own. At
      // rest the same node is skipped.
      if (!layer->OverridesSorting() || (name != "WeaponState" && name != "WeaponDragGhost")) continue;
      centres.push_back(glm::round(layer->GetRect().ScreenRect().Center()));
    }
    return centres;
  }
};

TEST_P(WeaponsPopupTest, EachDropBecomesTheRightCommand) {
  // A merge keeps the id and place of the weapon dropped on: C2 dropped on C3 leaves B3 in the
  // second cell. Grades that differ swap inside the bag, as do two of the top grade, which have
  // nothing to merge into. From a slot onto another grade, the weapon goes to a free cell, so that
  // the slot does not receive the other weapon.
  const struct {
    const char* what;
    Loadout before;
    const char* from;
    const char* to;
    const char* after;
  } drops[] = {
      {"equips", {"D..", "C"}, "cell 0", "slot 1", "D1 C2 . |"},
      {"a slot swaps rather than merges", {"D..", "D"}, "cell 0", "slot 0", "D2 . . | D1"},
      {"between slots", {"DC.", ""}, "slot 0", "slot 1", "C2 D1 . |"},
      {"to an empty cell", {"D..", "C"}, "cell 0", "cell 2", "D1 . . | . . C2"},
      {"unequips to the chosen cell", {"DC.", ""}, "slot 1", "cell 1", "D1 . . | . C2"},
      {"unequips to the first free cell", {"DC.", "B"}, "slot 1", "bag", "D1 . . | B3 C2"},
      {"a bag weapon stays in the bag", {"D..", ".C"}, "cell 1", "bag", "D1 . . | . C2"},
      {"merges", {"D..", "CC"}, "cell 0", "cell 1", "D1 . . | . B3"},
      {"merges from a slot", {"DC.", "C"}, "slot 1", "cell 0", "D1 . . | B3"},
      {"other grades swap", {"D..", "CB"}, "cell 0", "cell 1", "D1 . . | B3 C2"},
      {"the top grade swaps", {"D..", "SS"}, "cell 0", "cell 1", "D1 . . | S3 S2"},
      {"an equipped one takes a free cell instead", {"DC.", ".B"}, "slot 1", "cell 1", "D1 . . | C2 B3"},
  };
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.what);
    OpenWith(drop.before);
    Play(Format("drag {0} {1}", Place(drop.from), Place(drop.to)));
    EXPECT_EQ(Weapons(), drop.after);
    // No picture may be left hanging after the drop.
    EXPECT_THAT(Carried(), IsEmpty());
  }
}

TEST_P(WeaponsPopupTest, AFullBagTakesNothingMoreAndSaysSo) {
  // Eighteen weapons are owned, but the summary counts the sixteen in the bag. The target cell
  // holds another grade, so neither a merge nor a free cell is possible.
  OpenWith({"DC.", "BBBBBBBBBBBBBBBB"});
  EXPECT_EQ(TextAt("Summary"), "보유 16/16칸");
  const std::string before = Weapons();

  Play(Format("drag EquipSlot_1 {0}\nwait 0.2", Place("cell 5")));
  EXPECT_EQ(Weapons(), before);
  EXPECT_TRUE(Shows("무기 칸이 가득 찼어요"));
}

TEST_P(WeaponsPopupTest, AKillDoesNotDisturbADrag) {
  OpenWith({"S..", "DD"});
  PickUp("cell 0");
  const Vec2 finger = CarryTo("cell 1");

  // Coins go up when an enemy dies, and that change of progress must not rebuild the card under
  // the finger.
  const auto coins = Progress().Coins;
  RunUntil([&] { return Progress().Coins > coins; });
  simulation->Step();
  EXPECT_THAT(Carried(), ElementsAre(glm::round(finger)));

  InputFeed::Release(0, finger);
  simulation->Step();
  // The drag still ends as a merge: D2 on D3 gives C3.
  EXPECT_EQ(Weapons(), "S1 . . | . C3");
}

TEST_P(WeaponsPopupTest, APartnerIsAnnouncedOnceEachTimeItIsEntered) {
  RecordingAudioDevice speakers;
  const auto hints = [&] {
    // Taking the clips empties the record, so each call counts the hints since the one before.
    return std::ranges::count_if(speakers.TakeClips(), [](const auto& clip) { return clip.starts_with("rollover"); });
  };
  OpenWith({"D..", "DDC"});
  PickUp("cell 0");

  const Vec2 partner = CarryTo("cell 1");
  // Moving about within the same card must not repeat the hint.
  InputFeed::Move(0, partner + Vec2(0, 30));
  simulation->Wait(0.2);
  EXPECT_EQ(hints(), 1);
  CarryTo("cell 2");
  // Neither stop is a partner: cell 2 has another grade, and a weapon dropped on a slot swaps even
  // when the grades match.
  CarryTo("slot 0");
  EXPECT_EQ(hints(), 0);
  CarryTo("cell 1");
  EXPECT_EQ(hints(), 1);
}

TEST_P(WeaponsPopupTest, ACardGoesBackWhenAnotherIsLiftedOrThePopupCloses) {
  OpenWith({"D..", "CB"});
  const auto pictureOfFirst = [] { return NodeAt(Place("cell 0") + "/WeaponIcon").Position(); };
  const Vec3 home = pictureOfFirst();

  PickUp("cell 0");
  CarryTo("cell 9");
  // A second finger lifts another card while the first is still down. One picture may be in the
  // air, so the first has to return home.
  PickUp("cell 1", 1);
  EXPECT_EQ(Carried().size(), 1u);
  EXPECT_LT(Length(pictureOfFirst() - home), 0.01);

  Play("back");
  // Both fingers are still down from the drags and must be gone before the next tap.
  InputFeed::CancelPointers();
  simulation->Step();
  Tap("Side_무기");
  EXPECT_THAT(Carried(), IsEmpty());
  EXPECT_EQ(Weapons(), "D1 . . | C2 B3");
}

TEST_P(WeaponsPopupTest, DrawingSpendsGemsAndPopsTheNewCard) {
  // The price of one draw and 7 more, so that 7 are left and a second draw cannot be paid for.
  // OpenWith leaves the gems alone.
  Arrange([](PlayerProgress& progress) { progress.Gems = SoftLaunchContent::WeaponDrawCost() + 7; });
  OpenWith({"D..", "C"});

  Play("tap Popup_Weapons/Draw");
  EXPECT_TRUE(NodeAt(Place("cell 1")).Get<RuntimeScalePop>());
  // A card that was there before must not pop along with the new one.
  EXPECT_FALSE(NodeAt(Place("cell 0")).Get<RuntimeScalePop>());
  EXPECT_EQ(TextAt("Summary"), "보유 2/16칸");
  EXPECT_EQ(TextAt("DrawCurrency/Gems"), "7");
  EXPECT_FALSE(IsPressable("Popup_Weapons/Draw"));
}

TEST_P(WeaponsPopupTest, DetailsShowAnOwnedWeaponAtItsLevelAndACatalogOneAtNone) {
  OpenWith({"D..", ""});
  // Raised after OpenWith, which saves its weapons at level 0.
  Arrange([](PlayerProgress& progress) { progress.Weapons[0].UpgradeLevel = 3; });
  const WeaponDefinition& pistol = SoftLaunchContent::GetWeapon(1);
  const std::string damage = Format("{0:0.#}", pistol.DamageAtLevel(3));
  EXPECT_EQ(TextAt("EquipSlot_0/Damage"), damage);

  PickUp("slot 0");
  // The drag ends on the slot it began on, where press and release alone would look like a tap.
  InputFeed::Release(0, CarryTo("slot 0"));
  simulation->Step();
  EXPECT_FALSE(Shows("공격 간격")) << "the end of a drag is not a tap";

  Tap("EquipSlot_0");
  EXPECT_EQ(TextAt("AttackPlate"), damage);
  EXPECT_EQ(TextAt("IntervalPlate"), Format("{0:0.##}s", pistol.IntervalAtLevel(3)));
  Tap("WeaponDetailsPanel/Close");

  Tap("Catalog");
  EXPECT_EQ(NodeAt("WeaponCatalogContent").ChildCount(), EnumCount<WeaponKind> * EnumCount<WeaponGrade>);
  // The same definition as the owned pistol, but with its base damage, as a catalogue card has no
  // level.
  Tap("Catalog_1");
  EXPECT_EQ(TextAt("AttackPlate"), Format("{0:0.#}", pistol.Damage));
  // Closes the details and leaves the catalogue open for the next card.
  Play("back");
  Tap("Catalog_12");
  EXPECT_EQ(TextAt("WeaponDetailsPanel/WeaponKind"), "폭발");
  EXPECT_THAT(TextAt("Description"), HasSubstr("폭발을 일으켜"));
}

/// Five rows of four show whole as the catalogue opens: today every weapon there is. More scroll into the window.
TEST_P(WeaponsPopupTest, TheCatalogShowsEveryCardWhole) {
  constexpr std::size_t ShownAtOnce = 5 * 4;
  constexpr int ScrollSteps = 20;
  OpenWith({"D..", ""});
  Tap("Catalog");
  Node& content = NodeAt("WeaponCatalogContent");
  ScrollView& scroll = *Handle(content.Parent()->Get<ScrollView>());
  const Rect window = NodeRef(*content.Parent()).GetRect().ScreenRect();
  const auto isWhole = [&](Node* card) {
    const Rect face = NodeRef(*card).GetRect().ScreenRect();
    // The half unit on each side absorbs rounding.
    return face.min.x >= window.min.x - 0.5 && face.max.x <= window.max.x + 0.5 && face.min.y >= window.min.y - 0.5 &&
           face.max.y <= window.max.y + 0.5;
  };
  const std::span<Node* const> cards = content.Children();
  // Stops the test here, as the checks below would pass trivially on an empty list.
  ASSERT_EQ(cards.size(), SoftLaunchContent::Weapons().size());
  for (Node* card : cards.first(std::min(cards.size(), ShownAtOnce))) {
    EXPECT_TRUE(isWhole(card)) << card->Name() << " as the catalogue opens";
  }

  std::set<const Node*> seenWhole;
  // Goes from 1 to 0 in steps of 0.05, both ends included. A card has to be whole at one of these
  // positions, not at all of them.
  for (int step = 0; step <= ScrollSteps; ++step) {
    scroll.SetNormalizedPosition(1 - static_cast<double>(step) / ScrollSteps);
    std::ranges::copy_if(cards, std::inserter(seenWhole, seenWhole.end()), isWhole);
  }
  for (const Node* card : cards) EXPECT_TRUE(seenWhole.contains(card)) << card->Name() << " is never seen whole";
}

TEST_P(WeaponsPopupTest, BackClosesTheDetailsThenTheCatalogThenThePopup) {
  // Adds 1 for the popup, 2 for the catalogue and 4 for the details. All open makes 7, and closing
  // from the top down gives 3, 1 and 0.
  const auto layers = [] {
    return NodeAt("Popup_Weapons").IsActiveInHierarchy() + NodeAt("WeaponCatalogOverlay").IsActiveInHierarchy() * 2 +
           NodeAt("WeaponDetailsOverlay").IsActiveInHierarchy() * 4;
  };
  const auto openAll = [this] {
    Tap("Side_무기");
    Tap("Catalog");
    Tap("Catalog_5");
  };
  Arrange([](PlayerProgress&) {});
  openAll();
  for (const int left : {3, 1, 0}) {
    Play("back");
    EXPECT_EQ(layers(), left);
  }

  openAll();
  Play("press 0.5 0.9 0");
  EXPECT_EQ(layers(), 3) << "a tap beside the details closes only them";

  Tap("Catalog_5");
  // Switching to another popup and back must not bring the catalogue or the details along.
  Ui().ShowPopup(PopupId::Options);
  Ui().ShowPopup(PopupId::Weapons);
  EXPECT_EQ(layers(), 1) << "no overlay outlives its opening";
}

TEST_P(WeaponsPopupTest, ReadsWellInBothLanguages) {
  OpenWith({"DS.", "CBA"});
  // Leaves a toast on show, which is checked below with the popup.
  Tap("Info");
  Tap("Catalog");
  Tap("Catalog_16");
  for (const GameLanguage language : EnumValues<GameLanguage>) {
    // The language changes while the popup, catalogue and details are open, so their texts must
    // follow without being reopened. The step lets them do so before they are measured.
    Lan::SetLanguage(language, false);
    simulation->Step();
    ExpectReadable("Popup_Weapons");
    ExpectReadable("Toast");
  }
}

IN_BOTH_FORMS(WeaponsPopupTest);

using PlainSkinTest = PlaytestTest;

TEST_F(PlainSkinTest, InASceneWithoutACanvasTheDetailsSpellTheGradeOut) {
  // Replaces the authored canvas with an empty document, which has to happen before the game
  // starts.
  configFolder.Write("UI/MainCanvas.json", "{}");
  Start();
  Scene::Find<DocumentFidelityUI>()->ShowPopup(PopupId::Weapons);
  // The listing is JSON, so the pattern spans the end of the node's path and its text. Here the
  // grade has to be readable as a letter.
  EXPECT_THAT(Play("wait 0.1\ntap EquipSlot_0\ntexts"), HasSubstr(R"(WeaponDetailsPanel/Grade","text":"D")"));
}

}  // namespace
}  // namespace cindervale::test
