/*
 * Lets the player switch sound and language, save, load or restore settings, and reach support,
 * privacy and the games service. Bind attaches handlers to authored buttons and Build creates the
 * same set under the same names, so a button renamed or added in one has to be matched in the
 * other. The handlers pass the work to the game, the language table or the privacy service.
 * Refresh redraws the sound switches and the language caption from current state, while Update
 * polls the privacy and games buttons.
 */
#include "ui/popups/options_popup.h"

#include <utility>

#include "content/lan.h"
#include "content/shared/player_progress.h"
#include "ports/privacy_center_service.h"
#include "ports/product_settings.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"
#include "widgets/ui_lan.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr std::string_view PrivacyPolicyKey = "UI.PrivacyPolicy";
constexpr std::string_view PrivacyChoicesKey = "UI.PrivacyChoices";
// Both captions name the language in use, not the one a tap would switch to.
constexpr std::string_view KoreanLabel = "언어: 한국어";
constexpr std::string_view EnglishLabel = "Language: English";

// Gives the button's label a translation key if it carries a UiLan part; a label without one keeps
// the text it already has.
void ConfigurePrivacyButtonLabel(NodeRef button, std::string_view key) {
  if (auto* translated = PartOf<UiLan>(NodeRef(FindLabel(button)).Get())) translated->SetKey(key);
}

// The name is also the node name under which Bind looks for the switch. The cards differ in x but
// share top and size: from 70 and 390, at 280 wide, they leave a gap of 40.
struct SoundCard {
  const char* name;
  const char* titleName;
  const char* title;
  const char* icon;
  double x;
};

constexpr SoundCard MusicCard{"Bgm", "BgmLabel", "배경 음악", "Audio", 70};
constexpr SoundCard EffectsCard{"Sfx", "SoundLabel", "효과음", "Sound", 390};

/// Answers its "ON" label.
TextLabel& BuildSoundCard(const PanelBuilder& frame, const SoundCard& card, ClickAction toggle) {
  Button& button =
      frame.SkinButton(card.name, "CardCyan", Box{card.x, 252, 280, 190}, "ON", {24, Ink}, std::move(toggle));
  const PanelBuilder face = frame.Inside(button);
  face.Text(card.titleName, card.title, Anchors{{0.08, 0.7}, {0.92, 0.94}}, {25, Ink});
  face.Icon("Icon", IconPath(card.icon), Anchors{{0.34, 0.28}, {0.66, 0.68}}).SetColor(Color::Hex(0x5A210C));
  // The button's own label doubles as the state text, so it is moved to the strip below the icon:
  // the title takes 0.7 to 0.94 of the height, the icon 0.28 to 0.68, and this label 0.03 to 0.28.
  return face.Put(*FindLabel(button), Anchors{{0.15, 0.03}, {0.85, 0.28}});
}

}  // namespace

OptionsPopup::SoundSwitch OptionsPopup::SoundSwitch::Bind(const AuthoredBinder& button) {
  return {button.Find<TextLabel>("Label"), button.Find("On"), button.Find("Off")};
}

// A built switch has no On and Off pictures, so there both handles are empty and the label alone
// tells the state.
void OptionsPopup::SoundSwitch::Show(bool enabled) const {
  SetText(label, enabled ? "ON" : "OFF");
  SetActive(on, enabled);
  SetActive(off, !enabled);
}

void OptionsPopup::Bind(const AuthoredBinder& content) {
  // The frame is optional: without an OptionsFrame node the buttons are looked up below the
  // content itself.
  Node* framed = content.Optional().Find("OptionsFrame");
  const AuthoredBinder frame = framed ? content.For(framed) : content;

  _bgm = SoundSwitch::Bind(frame.For(frame.ClickBelow("Bgm", [this] { Game().ToggleBgm(); })));
  _sfx = SoundSwitch::Bind(frame.For(frame.ClickBelow("Sfx", [this] { Game().ToggleSfx(); })));
  frame.ClickBelow("Restore", [this] { Game().RestoreDefaultSettings(); });
  frame.ClickBelow("WriteUs", [this] { ShowSupportAddress(); });
  frame.ClickBelow("Save", [this] { Game().SaveProgress(); });
  frame.ClickBelow("Load", [this] { Reload(); });
  _languageText = frame.For(frame.ClickBelow("Language", [this] { SwitchLanguage(); })).Label();

  ConfigurePrivacyButtonLabel(frame.ClickBelow("PrivacyPolicy", PrivacyCenterService::OpenPrivacyPolicy),
                              PrivacyPolicyKey);
  _privacyChoicesButton = frame.ClickBelow("PrivacyChoices", [this] { HandlePrivacyChoicesRequest(); });
  ConfigurePrivacyButtonLabel(_privacyChoicesButton, PrivacyChoicesKey);
  RefreshPrivacyChoicesAvailability();
  _playGames.BindPlayGamesButton(frame.Below<Button>("PlayGames"));
  // Looked up below the content rather than the frame, because the close button may lie outside
  // the frame, as it does in Build.
  content.ClickBelow("Close", CloseAction());
}

void OptionsPopup::Build(Image& content) {
  const PanelBuilder frame = BuildFrame(content);
  // Only the label is given, which leaves the On and Off handles empty.
  _bgm = {BuildSoundCard(frame, MusicCard, [this] { Game().ToggleBgm(); })};
  _sfx = {BuildSoundCard(frame, EffectsCard, [this] { Game().ToggleSfx(); })};
  BuildButtons(frame);
  // Back to the content's coordinates: the panel ends at 400 + 1090 = 1490, so the button at 1520
  // hangs 30 below it.
  frame.Inside(content).CloseButton(Box{490, 1520, 100, 100});
}

// Answers a builder whose parent is the panel, so the boxes in BuildButtons are measured from the
// panel's corner, not the page's.
PanelBuilder OptionsPopup::BuildFrame(Image& content) {
  const PanelBuilder page(Widgets(), content);
  // The panel's size, shifted by 10 to the right and 14 down, and made before the panel so that it
  // lies behind it.
  page.Backing("OptionsFrameShadow", "PanelFlatTan", Box{180, 414, 740, 1090}, {0.22f, 0.12f, 0.06f, 0.48f});
  Image& panel = page.Panel("OptionsFrame", "PanelFlatTan", Box{170, 400, 740, 1090}, Color::Hex(0xF8DAA6));
  Widgets().AddPanelPattern(panel, {0.39f, 0.23f, 0.07f, 0.06f});
  // Made on the page, not in the panel, because it straddles the panel's top edge: it runs from
  // 304 to 494 and the panel starts at 400.
  Image& badge = page.Backing("OptionsHeroBadge", "CardCream", Box{430, 304, 220, 190}, Color::Hex(0xFFE5B7));
  Widgets().AddIcon(badge, IconPath("Gear"), {0.14, 0.08}, {0.86, 0.92});

  const PanelBuilder frame = page.Inside(panel);
  frame.Backing("OptionsBody", "PanelPale", Box{24, 224, 692, 838}, Color::Hex(0xFFF3D9));
  Image& plaque = frame.Backing("OptionsTitlePlaque", "PillCream", Box{130, 94, 480, 76}, Color::Hex(0xFFF0CE));
  Widgets().Stretch(Widgets().CreateText("OptionsTitle", plaque, "환경설정", 40, Ink), 20, 3, -20, -3);
  frame.Text("OptionsSubtitle", "사운드와 저장 데이터를 관리합니다", Box{80, 172, 580, 42}, {22, Ink});
  return frame;
}

void OptionsPopup::BuildButtons(const PanelBuilder& frame) {
  // Cream on the light buttons reads only with a heavy outline.
  constexpr TextLook Large{30, Cream, 5};
  constexpr TextLook Small{27, Cream, 5};

  frame.SkinButton(
      "Restore", "ButtonGreen", Box{70, 474, 280, 100}, "기본 설정", Large, [this] { Game().RestoreDefaultSettings(); },
      Color::Hex(0x5CD0C1));
  frame.SkinButton("WriteUs", "ButtonPink", Box{390, 474, 280, 100}, "문의하기", Large,
                   [this] { ShowSupportAddress(); });
  frame.SkinButton(
      "Save", "ButtonCream", Box{70, 596, 280, 100}, "저장하기", Large, [this] { Game().SaveProgress(); },
      Color::Hex(0xF1C175));
  frame.SkinButton("Load", "ButtonCoral", Box{390, 596, 280, 100}, "불러오기", Large, [this] { Reload(); });
  // The Korean caption is a placeholder; Refresh sets the one for the current language.
  _languageText = FindLabel(frame.SkinButton("Language", "ButtonYellow", Box{70, 718, 600, 100}, KoreanLabel, Large,
                                             [this] { SwitchLanguage(); }));

  Button& policy = frame.SkinButton("PrivacyPolicy", "ButtonGreen", Box{70, 840, 280, 100}, "개인정보처리방침", Small,
                                    PrivacyCenterService::OpenPrivacyPolicy);
  ConfigurePrivacyButtonLabel(policy, PrivacyPolicyKey);
  _privacyChoicesButton = frame.SkinButton("PrivacyChoices", "ButtonPink", Box{390, 840, 280, 100}, "광고 동의 설정",
                                           Small, [this] { HandlePrivacyChoicesRequest(); });
  ConfigurePrivacyButtonLabel(_privacyChoicesButton, PrivacyChoicesKey);
  // The click action is left empty here, and the finished button is handed to _playGames, as the
  // authored one is in Bind.
  _playGames.BindPlayGamesButton(
      &frame.SkinButton("PlayGames", "ButtonGreen", Box{70, 962, 600, 90}, "Google Play Games 연결", Small, {}));
}

void OptionsPopup::Refresh() {
  _bgm.Show(Progress().BgmEnabled);
  _sfx.Show(Progress().SfxEnabled);
  SetText(_languageText, Lan::CurrentLanguage() == GameLanguage::English ? EnglishLabel : KoreanLabel);
  RefreshPrivacyChoicesAvailability();
}

void OptionsPopup::Update() {
  RefreshPrivacyChoicesAvailability();
  _playGames.RefreshPlayGamesButton();
}

void OptionsPopup::ShowSupportAddress() {
  Ui().ShowToast("문의: " + ProductSettings::Current().SupportAddress, Purple);
}

void OptionsPopup::Reload() {
  // The popup closes only when the reload reports success; otherwise it stays open with its
  // handlers in place.
  if (Game().ReloadProgress()) Ui().ClosePopup();
}

void OptionsPopup::SwitchLanguage() {
  Lan::ToggleLanguage();
  if (Ui().UsesAuthoredHierarchy()) world::GameAudio::Play(world::Sfx::UiSelect);
  // Comes after the toggle so that the new language is read, and redraws the whole screen, since
  // the texts behind the popup change too.
  Ui().Refresh();
}

void OptionsPopup::HandlePrivacyChoicesRequest() {
  // The answer may come after the popup is gone, so the callback holds a Handle and checks it
  // before use; a captured raw this could dangle.
  PrivacyCenterService::ShowPrivacyChoices([self = Handle(this)](bool succeeded) {
    if (!self) return;
    if (!succeeded) self->Ui().ShowToast("Toast.PrivacyChoicesUnavailable", Purple);
    self->RefreshPrivacyChoicesAvailability();
  });
  // Reads the availability at once, without waiting for the callback, which reads it again when
  // the answer arrives.
  RefreshPrivacyChoicesAvailability();
}

void OptionsPopup::RefreshPrivacyChoicesAvailability() {
  SetInteractable(_privacyChoicesButton, PrivacyCenterService::CanShowPrivacyChoices());
}

}  // namespace cindervale::ui
