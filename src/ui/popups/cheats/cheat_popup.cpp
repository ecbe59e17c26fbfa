/*
 * A developer panel that grants resources, buffs and progress, jumps to a stage and round, and
 * leads to the account reset. The cheats are table entries pairing a node name with a function on
 * the session; Bind attaches them to an authored layout, while Build creates a button for each
 * entry of its own table. Both finish in Finish, which sets the typography and connects the number
 * fields. BeforeShow fills those fields, and TryCheatStageJump reads them back.
 */
#include "ui/popups/cheats/cheat_popup.h"

#include <cstdlib>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/parse.h"
#include "session/cheats.h"
#include "session/cindervale_game.h"
#include "ui/popups/cheats/cheat_typography.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/verbatim_text.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

using Session = CindervaleGame;

// The name is the node name of the button in both forms of the popup. Since run is a plain
// function pointer, the lambdas below cannot capture anything and receive the session as an
// argument.
struct Cheat {
  std::string_view name;
  bool (*run)(Session&);
};

constexpr Cheat CoinsSmall{"CheatCoinsSmall", [](Session& game) { return game.CheatAddCoins(100'000); }};
constexpr Cheat CoinsLarge{"CheatCoinsLarge", [](Session& game) { return game.CheatAddCoins(10'000'000); }};
constexpr Cheat GemsSmall{"CheatGemsSmall", [](Session& game) { return game.CheatAddGems(1'000); }};
constexpr Cheat GemsLarge{"CheatGemsLarge", [](Session& game) { return game.CheatAddGems(100'000); }};
constexpr Cheat RebirthPoints{"CheatRebirth", [](Session& game) { return game.CheatAddRebirthPoints(100); }};
constexpr Cheat SeasonXp{"CheatSeasonXp", [](Session& game) { return game.CheatAddSeasonXp(1'000); }};
constexpr Cheat PetShards{"CheatPetShards", [](Session& game) { return game.CheatAddPetShards(100); }};
constexpr Cheat Upgrades{"CheatUpgrades", [](Session& game) { return game.CheatBoostUpgrades(10); }};
constexpr Cheat BossTickets{"CheatBossTickets", [](Session& game) { return game.CheatMaxBossTickets(); }};
constexpr Cheat AllSkins{"CheatAllSkins", [](Session& game) { return game.CheatUnlockAllSkins(); }};
constexpr Cheat KillAll{"CheatKillAll", [](Session& game) { return game.CheatKillAllEnemies(); }};
constexpr Cheat AttackBuff{"CheatInfiniteAttackBuff",
                           [](Session& game) { return game.CheatEnableInfiniteAttackBuff(); }};
constexpr Cheat IncomeBuff{"CheatInfiniteIncomeBuff",
                           [](Session& game) { return game.CheatEnableInfiniteIncomeBuff(); }};

// The cheats expected in the authored layout. The two endless buffs are left out here, while the
// built table has them but lacks SeasonXp and AllSkins, so a new cheat must be added to each table
// it should appear in.
constexpr Cheat AuthoredCheats[] = {KillAll,  CoinsSmall, CoinsLarge, GemsSmall,   GemsLarge, RebirthPoints,
                                    SeasonXp, PetShards,  Upgrades,   BossTickets, AllSkins};

struct CheatButton {
  Cheat cheat;
  std::string_view label;
  std::string_view icon;
  std::string_view skin;
};

constexpr int ButtonsPerRow = 3;
// The order is the order on screen, row by row. Eleven entries in rows of three give four rows,
// the last holding two buttons.
constexpr CheatButton BuiltCheats[] = {
    {CoinsSmall, "코인 +10만", "Income", "ButtonYellow"},
    {CoinsLarge, "코인 +1000만", "Income", "ButtonYellow"},
    {GemsSmall, "젬 +1천", "Gem", "ButtonPink"},
    {GemsLarge, "젬 +10만", "Gem", "ButtonPink"},
    {RebirthPoints, "환생석 +100", "RebirthToken", "ButtonCoral"},
    {AttackBuff, "공격 무제한", "AttackStat", "ButtonGreen"},
    {PetShards, "펫 조각 +100", "Cat", "ButtonCream"},
    {Upgrades, "강화 전체 +10", "AttackStat", "ButtonCream"},
    {IncomeBuff, "골드 무제한", "Income", "ButtonYellow"},
    {BossTickets, "보스 티켓 MAX", "Challenge", "ButtonCoral"},
    {KillAll, "몬스터 전멸", "Challenge", "ButtonCoral"},
};

// Every text here ends up plain white, so whatever lies beneath one is dark.
constexpr Color FrameColor = Color::Hex(0x43345C);
constexpr Color CardColor = Color::Hex(0x5A6C8C);
constexpr Color ButtonShade = Color::Hex(0x998FA3);

// Gives no value both for a field that was not found and for text that does not parse, so the
// caller can treat the two alike.
std::optional<int> NumberIn(const Handle<TextField>& input) { return input ? ParseInt(input->Text()) : std::nullopt; }

}  // namespace

void CheatPopup::Bind(const AuthoredBinder& content) {
  _cheatSummaryText = content.Below<TextLabel>("CheatSummaryText");
  _cheatStageInput = content.Below<TextField>("CheatStageInput");
  _cheatRoundInput = content.Below<TextField>("CheatRoundInput");
  // The handlers keep a reference to the table entry. That holds because the table has static
  // lifetime and outlives the popup.
  for (const Cheat& cheat : AuthoredCheats) content.ClickBelow(cheat.name, [this, &cheat] { cheat.run(Game()); });
  // Opens the separate reset popup; nothing is reset from here.
  content.ClickBelow("CheatResetAccount", [this] { Ui().ShowPopup(PopupId::CheatReset); });
  content.ClickBelow("CheatJumpStage", [this] { TryCheatStageJump(); });
  content.Click("Close", CloseAction());
  Finish(content.Root());
}

void CheatPopup::Build(Image& content) {
  SetPopupBackdropColor(content, {0.08f, 0.06f, 0.12f, 0.82f});
  const PanelBuilder page(Widgets(), content);
  page.Backing("CheatFrameShadow", "PanelFlatTan", Box{66, 250, 970, 1444}, {0.08f, 0.04f, 0.1f, 0.7f});
  Image& panel = page.Panel("CheatFrame", "PanelPale", Box{55, 238, 970, 1444}, FrameColor);
  Widgets().AddPanelPattern(panel, {0.34f, 0.18f, 0.48f, 0.07f});

  const PanelBuilder frame = page.Inside(panel);
  BuildHeader(frame);
  BuildActions(frame);
  BuildCheatStageJump(frame);
  frame.Line("CheatFooter", "Editor: SPACE로 열기/닫기 · 모든 변경은 즉시 저장됩니다", Box{80, 1350, 810, 42},
             {26, Muted}, 17);
  page.CloseButton(Box{944, 190, 102, 102});
  // Comes last, because the typography is applied to the content as a whole and the input fields
  // must already exist.
  Finish(content);
}

void CheatPopup::BeforeShow() {
  // While the reset popup is the active one, the fields are left alone, so numbers typed before
  // opening it are still there on return. Otherwise they start at the player's current stage and
  // round.
  if (!Ui().HasProgress() || Ui().ActivePopup() == PopupId::CheatReset) return;
  if (_cheatStageInput) _cheatStageInput->SetText(std::to_string(Progress().Stage));
  if (_cheatRoundInput) _cheatRoundInput->SetText(std::to_string(Progress().Round));
}

void CheatPopup::Refresh() {
  constexpr auto Number = SoftLaunchContent::FormatNumber;
  const PlayerProgress& progress = Progress();
  // The limits 6 and 3 are part of the text. The ticket counts are shown as stored, without
  // clamping.
  SetText(_cheatSummaryText, Format("코인 {0}  ·  젬 {1}  ·  환생석 {2}\n광산 {3}/6  ·  보스 {4}/3  ·  시즌 XP {5}",
                                    Number(progress.Coins), Number(progress.Gems), Number(progress.RebirthPoints),
                                    progress.MineTickets, progress.BossRaidTickets, Number(progress.SeasonXp)));
}

void CheatPopup::BuildHeader(const PanelBuilder& frame) {
  WidgetFactory& w = Widgets();
  Image& header = frame.Backing("CheatHeader", "PillCream", Box{110, 38, 750, 92}, Color::Hex(0x6D4B8E));
  w.Stretch(w.CreateText("CheatTitle", header, "DEVELOPER CHEAT", 40, Cream), 20, 5, -20, -5);
  Image& summary = frame.Panel("CheatSummary", "CardCyan", Box{40, 154, 890, 132}, CardColor);
  _cheatSummaryText = w.Stretch(w.CreateText("CheatSummaryText", summary, "", 30, Cream), 22, 20, -22, -10);
}

void CheatPopup::BuildActions(const PanelBuilder& frame) {
  frame.Text("CheatResourceTitle", "재화 · 성장 치트", Box{52, 300, 500, 44}, {29, Cream, 0, TextAlign::Left});
  for (int place = 0; const CheatButton& entry : BuiltCheats) {
    const auto [row, column] = std::div(place++, ButtonsPerRow);
    // Columns are 302 apart and rows 162, leaving gaps of 32 and 22 between buttons. The eighth
    // entry has place 7, which is row 2 and column 1, so its box starts at 347, 676. The fourth
    // row ends at 978; a fifth would reach 1140 and run into the stage card at 1040.
    const Box box{45.0 + 302 * column, 352.0 + 162 * row, 270, 140};
    Button& button = frame.SkinButton(
        entry.cheat.name, entry.skin, box, entry.label, {30, Ink}, [this, &entry] { entry.cheat.run(Game()); },
        ButtonShade);
    frame.Inside(button).Icon("Icon", IconPath(entry.icon), Anchors{{0.05, 0.24}, {0.26, 0.86}});
    // Moves the label to the right of the icon, which ends at 0.26 of the button's width, so that
    // the two do not overlap.
    Widgets().ConstrainSingleLine(frame.Put(*FindLabel(button), Anchors{{0.27, 0.14}, {0.96, 0.94}}), 23);
  }
}

void CheatPopup::BuildCheatStageJump(const PanelBuilder& frame) {
  // The same value goes into the hint and into the round field, so the range shown and the field's
  // length agree.
  const int rounds = SoftLaunchContent::RoundsPerStage();
  const PanelBuilder card = frame.Inside(frame.Panel("CheatStageCard", "CardCyan", Box{45, 1040, 874, 284}, CardColor));
  card.Text("CheatStageTitle", "스테이지 · 라운드 점프", Box{34, 24, 510, 48}, {31, Ink, 0, TextAlign::Left});
  card.Text("CheatStageHint", Format("스테이지 1~{0} · 라운드 1~{1}", Cheats::CheatMaximumStage, rounds),
            Box{34, 74, 510, 40}, {26, Muted, 0, TextAlign::Left});
  card.SkinButton(
      "CheatResetAccount", "ButtonCoral", Box{586, 24, 254, 88}, "계정 초기화", {30, Ink},
      [this] { Ui().ShowPopup(PopupId::CheatReset); }, ButtonShade);
  _cheatStageInput = CreateCheatProgressInput(card, "CheatStageInput", "스테이지", 34, Cheats::CheatMaximumStage);
  _cheatRoundInput = CreateCheatProgressInput(card, "CheatRoundInput", "라운드", 303, rounds);
  card.SkinButton(
      "CheatJumpStage", "ButtonGreen", Box{586, 132, 254, 104}, "이동", {31, Cream}, [this] { TryCheatStageJump(); },
      ButtonShade);
}

// Builds a number field on a pill: a viewport inset by 24 at the sides and 10 above and below,
// holding the typed text and the placeholder. The field component sits on the pill's own node, so
// looking up the name finds the field.
TextField& CheatPopup::CreateCheatProgressInput(const PanelBuilder& card, std::string_view name,
                                                std::string_view placeholder, double left, int highest) {
  Image& pill = card.Panel(name, "PillCream", Box{left, 132, 251, 104});
  CanvasRect& viewport = Widgets().Stretch(Widgets().CreateRect("TextViewport", pill), 24, 10, -24, -10);
  const PanelBuilder inside = card.Inside(viewport);
  TextLabel& text = inside.Text("Text", "", WholeParent, {34, Ink, 0, TextAlign::Left});
  TextLabel& hint = inside.Text("Placeholder", placeholder, WholeParent, {27, Muted, 0, TextAlign::Left});
  MakeVerbatim(&text);

  TextField& input = pill.GetNode().Add<TextField>();
  input.SetTargetGraphic(&pill);
  input.Configure(&viewport, &text, &hint);
  // Limits the length, not the value: a highest number of 50 allows two characters, so 99 can
  // still be typed. The numbers go to the session as entered.
  input.SetCharacterLimit(static_cast<int>(std::to_string(highest).size()));
  input.SetContent(FieldContent::Integer);
  return input;
}

// Order matters here. The first call turns the text in the content white, and the fields are then
// set to black, which would be lost the other way round.
void CheatPopup::Finish(NodeRef content) {
  ApplyPlainCheatTypography(content, Color::White);
  for (const Handle<TextField>& input : {_cheatStageInput, _cheatRoundInput}) {
    if (!input) continue;
    ApplyBlackCheatInputTypography(input);
    // Earlier listeners are dropped before the new one is added, so a submit triggers a single
    // jump even if Finish runs again on the same field.
    input->Submitted.Clear();
    Listen(input->Submitted, [this](const std::string&) { TryCheatStageJump(); });
  }
}

// Shared by the jump button and by submitting either field. The stage is checked before the round,
// so with both empty the player sees just the stage message. The popup closes if the session
// accepts the jump and otherwise stays open with the numbers in place.
void CheatPopup::TryCheatStageJump() {
  const std::optional<int> stage = NumberIn(_cheatStageInput);
  if (!stage) return Ui().ShowToast("스테이지 번호를 입력해 주세요", Coral);
  const std::optional<int> round = NumberIn(_cheatRoundInput);
  if (!round) return Ui().ShowToast("라운드 번호를 입력해 주세요", Coral);
  if (Game().CheatJumpToStage(*stage, *round)) Ui().ClosePopup();
}

}  // namespace cindervale::ui
