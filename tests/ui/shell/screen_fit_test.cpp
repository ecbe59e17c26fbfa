#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/developer_ui_policy.h"
#include "content/lan.h"
#include "content/local_save_service.h"
#include "content/soft_launch_content.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/fade_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_events.h"
#include "engine/core/unicode.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "support/both_forms_fixture.h"
#include "ui/screen/palette.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::test {
namespace {

using namespace ui;

/// A text may reach this far past its box, in canvas units, before it counts as spilling out of it.
constexpr double TextSlack = 0.5;
/// Two controls may share this much of an edge, in screen pixels, as neighbours drawn flush do.
constexpr double TouchSlack = 1;

/// Whether `inner` lies within `outer`, give or take what neighbours drawn flush share.
bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x - TouchSlack && inner.min.y >= outer.min.y - TouchSlack &&
         inner.max.x <= outer.max.x + TouchSlack && inner.max.y <= outer.max.y + TouchSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return shared.Size().x > TouchSlack && shared.Size().y > TouchSlack;
}

/// How well a label reads on screen: the size that its letters are set at, in screen pixels, and how they stand out
/// from the ground behind them (a contrast ratio, from 1 for none to 21 for black on white).
struct Legibility {
  double letterSize = 0;
  double contrast = 1;
};

double RelativeLuminance(Color color) {
  const auto linear = [](float channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double ContrastRatio(Color a, Color b) {
  const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
  const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

/// What an image paints at its middle: its colour and tint over the middle of its picture.
Color PaintedColor(const Image& image) {
  Color color = image.GetColor() * image.Tint();
  if (const auto& sprite = image.GetSprite()) {
    const Texture& texture = *sprite->GetTexture();
    const auto pixels = texture.Pixels();
    const std::size_t at = (static_cast<std::size_t>(texture.Height() / 2) * texture.Width() + texture.Width() / 2) * 4;
    color =
        color * Color(pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f, pixels[at + 3] / 255.0f);
  }
  return color;
}

/// The ground behind a caption: what its control and the control's parts drawn before it paint under its middle.
/// Nothing when it lies over the world.
std::optional<Color> GroundOf(const TextLabel& label, const Node& control) {
  const Vec2 middle = label.GetRect().ScreenRect().Center();
  std::optional<Color> ground;
  for (const Graphic* graphic : control.GetAllInChildren<Graphic>()) {
    if (graphic == &label) break;
    const auto* image = dynamic_cast<const Image*>(graphic);
    if (!image || !Canvases::IsVisible(*image) || !image->GetRect().ScreenRect().Contains(middle)) continue;
    const Color paint = PaintedColor(*image);
    if (!ground) {
      if (paint.a >= 0.5f) ground = paint.WithAlpha(1);
    } else {
      ground = Lerp(*ground, paint.WithAlpha(1), paint.a);
    }
  }
  return ground;
}

Legibility LegibilityOf(const TextLabel& label, const Node& control) {
  Legibility legibility;
  const CanvasRect& rect = label.GetRect();
  const double pixelsPerUnit = rect.ScreenRect().Height() / rect.Size().y;
  legibility.letterSize = label.Layout().fontSize * pixelsPerUnit;
  if (const auto ground = GroundOf(label, control)) legibility.contrast = ContrastRatio(label.GetColor(), *ground);
  return legibility;
}

/// Every popup, HUD state and the cover, in both forms and both languages: no text wider than its box or cut short,
/// and no two controls that a finger could reach on top of each other.
class ScreenFitTest : public BothFormsTest {
 protected:
  ScreenFitTest() {
    options.launch.switches.postLaunch = !IsAuthored();
    options.launch.switches.store = true;
  }

  static void ExpectEverythingFits(std::string_view where) {
    SCOPED_TRACE(where);
    ExpectTextsFit();
    ExpectControlsApart();
    ExpectToastClearOfControls();
    if (!IsAuthored()) ExpectCaptionsLegible();
  }

  /// Every caption of the HUD's buttons reads at least as well as the upgrade cards' titles: letters as tall, and
  /// standing out from their ground as much.
  static void ExpectCaptionsLegible() {
    const Node& hud = Ui().HudRoot()->GetNode();
    std::optional<Legibility> bar;
    for (int card = 0; card < 3; ++card) {
      const Node* button = hud.Find(Format("Upgrade_{0}", card));
      const Node* title = button ? button->FindDescendant("UpgradeTitle") : nullptr;
      if (!title || !title->IsActiveInHierarchy()) continue;
      const Legibility look = LegibilityOf(*title->Get<TextLabel>(), *button);
      if (!bar) bar = look;
      bar->letterSize = std::min(bar->letterSize, look.letterSize);
      bar->contrast = std::min(bar->contrast, look.contrast);
    }
    if (!bar) return;
    for (const TextLabel* label : hud.GetAllInChildren<TextLabel>()) {
      if (!Canvases::IsVisible(*label) || label->Layout().PlainText().empty()) continue;
      const Button* control = label->GetNode().GetInParents<Button>();
      if (!control || control->GetNode().Name().starts_with("Upgrade_")) continue;
      // The developers' readout is no player's caption.
      if (DeveloperUiPolicy::IsDeveloperObjectName(control->GetNode().Name())) continue;
      const Legibility look = LegibilityOf(*label, control->GetNode());
      SCOPED_TRACE(label->GetNode().Path() + ": " + label->Layout().PlainText());
      EXPECT_GE(look.letterSize, bar->letterSize - 0.01);
      EXPECT_GE(look.contrast, bar->contrast);
    }
  }

  /// The two-line help of the weapons, over whatever is open: the longest toast there is.
  void ShowToast() {
    Ui().ShowToast("UI.Weapon.Help", Amber);
    Play("wait 0.2");
  }

  static void ExpectTextsFit() {
    for (const TextLabel* label : Scene::Root().GetAllInChildren<TextLabel>()) {
      if (!IsOnScreenCanvas(*label) || !Canvases::IsVisible(*label)) continue;
      const TextLayout& layout = label->Layout();
      const double room = label->GetRect().Size().x - label->Margin().Total().x;
      SCOPED_TRACE(label->GetNode().Path() + ": " + layout.PlainText());
      EXPECT_FALSE(layout.truncated);
      EXPECT_LE(layout.size.x, room + TextSlack);
    }
  }

  static void ExpectControlsApart() {
    struct Reachable {
      const Node* node;
      Rect rect;
    };
    std::vector<Reachable> controls;
    for (const CanvasRect* rect : Scene::Root().GetAllInChildren<CanvasRect>()) {
      const Node& node = rect->GetNode();
      if (!node.IsActiveInHierarchy() || (!node.Get<ClickHandler>() && !node.Get<DragHandler>())) continue;
      if (IsReachable(node)) controls.push_back({&node, rect->ScreenRect()});
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const Reachable& a = controls[i];
        const Reachable& b = controls[j];
        if (a.node->IsWithin(*b.node) || b.node->IsWithin(*a.node)) continue;
        EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.node->Path() << " overlaps " << b.node->Path();
      }
    }
  }

  /// A toast hides no button that a finger can reach. It may lie over the HUD dimmed behind a popup, and over a
  /// backdrop that covers the whole screen.
  static void ExpectToastClearOfControls() {
    const Node& hud = Ui().HudRoot()->GetNode();
    const Node* toast = hud.FindDescendant("Toast");
    if (!toast || !toast->IsActiveInHierarchy() || toast->Get<FadeGroup>()->Alpha() <= 0) return;
    const Rect shown = toast->Get<CanvasRect>()->ScreenRect();
    const Rect screen = Ui().CanvasNode()->Get<CanvasRect>()->ScreenRect();
    for (const CanvasRect* rect : Scene::Root().GetAllInChildren<CanvasRect>()) {
      const Node& node = rect->GetNode();
      if (!node.IsActiveInHierarchy() || (!node.Get<ClickHandler>() && !node.Get<DragHandler>())) continue;
      const Rect area = rect->ScreenRect();
      if (area.Width() >= screen.Width() - 1 && area.Height() >= screen.Height() - 1) continue;
      if (node.IsWithin(*toast) || !IsReachable(node)) continue;
      EXPECT_FALSE(Overlap(shown, area)) << "the toast covers " << node.Path();
    }
  }

  /// Where a popup leaves the dimmed HUD below it, the toast lies there rather than over what the player is reading.
  static void ExpectToastOffTheTextsOf(std::string_view popup) {
    const Node* toast = Ui().HudRoot()->GetNode().FindDescendant("Toast");
    ASSERT_TRUE(toast && toast->Get<FadeGroup>()->Alpha() > 0);
    const Rect shown = toast->Get<CanvasRect>()->ScreenRect();
    const Node* read = Ui().CanvasNode()->FindDescendant(popup);
    ASSERT_TRUE(read) << popup;
    for (const TextLabel* label : read->GetAllInChildren<TextLabel>()) {
      if (!Canvases::IsVisible(*label) || label->Layout().PlainText().empty()) continue;
      EXPECT_FALSE(Overlap(shown, label->GetRect().ScreenRect())) << "the toast covers " << label->GetNode().Path();
    }
  }

  /// What the HUD shows outside its buttons, the stage and the purses among them, stays in sight under a toast that
  /// reports on it, dimmed behind a popup or not.
  static void ExpectToastOffTheHudReadings() {
    const Node& hud = Ui().HudRoot()->GetNode();
    const Node* toast = hud.FindDescendant("Toast");
    ASSERT_TRUE(toast && toast->Get<FadeGroup>()->Alpha() > 0);
    const Rect shown = toast->Get<CanvasRect>()->ScreenRect();
    for (const TextLabel* label : hud.GetAllInChildren<TextLabel>()) {
      const Node& node = label->GetNode();
      if (node.IsWithin(*toast) || !Canvases::IsVisible(*label) || label->Layout().PlainText().empty()) continue;
      if (IsWithinControl(node)) continue;
      EXPECT_FALSE(Overlap(shown, label->GetRect().ScreenRect())) << "the toast covers " << node.Path();
    }
  }

  static bool IsWithinControl(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
      if (above->Get<ClickHandler>() || above->Get<DragHandler>()) return true;
    }
    return false;
  }

  /// Whether a tap at the control's centre reaches it, rather than a popup's backdrop in front of it.
  static bool IsReachable(const Node& control) {
    const Graphic* hit = Canvases::HitAt(control.Get<CanvasRect>()->ScreenRect().Center());
    return hit && hit->GetNode().IsWithin(control);
  }

  /// The world's canvases float numbers and bars over the fight, unboxed.
  static bool IsOnScreenCanvas(const TextLabel& label) {
    const Canvas* canvas = label.GetNode().GetInParents<Canvas>();
    return canvas && !canvas->Root().GetNode().Name().starts_with("World");
  }

  /// Nothing for a popup that this form lacks.
  void Open(PopupId id) {
    if (!HasPopup(id)) return;
    const std::string root = "Popup_" + NameOf(id);
    Ui().ShowPopup(id);
    Play("wait 0.4");
    ShowToast();
    if (Ui().ActivePopup() == id) ExpectEverythingFits(root);
    Play("back\nwait 0.3");
  }

  /// At 9:16 and at 9:20.
  void TourBothShapes(const char* language) {
    options.launch.language = language;
    for (const int height : {960, 1200}) {
      SCOPED_TRACE(Format("540x{0}", height));
      options.launch.height = height;
      Start();
      if (!Progress().HasCompletedEarlyTutorial) {
        RunUntil([] { return Progress().Coins >= Game().GetUpgradeCost(UpgradeKind::Attack); });
        ExpectEverythingFits("a new player's first fight");
      }
      Tour();
    }
  }

  /// The largest values that a save may hold, and so the longest numbers that the screen must show, in the fight and
  /// every popup: at 9:16, at 9:20 and taller, at a phone's own resolutions, and in a window wider than 9:16.
  void TourLateSave(const char* language) {
    options.launch.language = language;
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 1280}, {1080, 2340}, {600, 800}}) {
      SCOPED_TRACE(Format("{0}x{1}", width, height));
      options.launch.width = width;
      options.launch.height = height;
      Start();
      Arrange([](PlayerProgress& progress) {
        constexpr int most = std::numeric_limits<int>::max();
        // The round that a stage reaches must still be reportable.
        progress.Stage = progress.MaxStage = most / 10;
        progress.Coins = progress.LastExplorationRewardCoins = std::numeric_limits<std::int64_t>::max();
        progress.Gems = progress.RebirthPoints = progress.ChallengeLevel = progress.BoostUntilStage = most;
        progress.AttackLevel = progress.FireRateLevel = progress.IncomeLevel = most;
        progress.PermanentAttackLevel = progress.PermanentFireRateLevel = progress.PermanentIncomeLevel = 15'000;
        progress.SeasonXp = progress.SeasonKills = progress.SeasonUpgrades = progress.SeasonFishDraws = most;
        progress.RewardSequence = progress.LastMineReward = progress.LastExplorationRewardGems = most;
        progress.HuntingGoal = progress.HuntingProgress = 100'000;
        progress.BossRaidLevel = progress.BossRaidBestLevel = most;
        progress.UnlockedSkinCount = 25;
      });
      ExpectValuesFit("a late save's fight");
      for (const PopupId popup : EnumValues<PopupId>) {
        if (!HasPopup(popup)) continue;
        const std::string root = "Popup_" + NameOf(popup);
        Ui().ShowPopup(popup);
        Play("wait 0.4");
        if (Ui().ActivePopup() == popup) ExpectValuesFit(root);
        Play("back\nwait 0.3");
      }
      // The next shape starts from a regular player.
      Arrange([](PlayerProgress& progress) { progress = PlayerProgress(); });
    }
  }

  /// Starts the game afresh in each language at every shape of the window, and plays there.
  void AtEveryShape(const std::function<void()>& play);

  static void ExpectValuesFit(std::string_view where) {
    SCOPED_TRACE(where);
    ExpectTextsFit();
    if (!IsAuthored()) ExpectCaptionsLegible();
  }

  void Tour() {
    Arrange([](PlayerProgress& progress) {
      progress.Nickname = "Tom";
      progress.Stage = progress.MaxStage = 12;
      progress.AttackLevel = 300;
      progress.ChallengeLevel = 4;
      progress.Gems = 4321;
      progress.Coins = 123456789;
      progress.BoostUntilStage = 20;
    });
    ShowToast();
    ExpectEverythingFits("the fight");

    for (const PopupId id : EnumValues<PopupId>) Open(id);
    Ui().ShowPopup(PopupId::Weapons);
    Tap("Popup_Weapons/Info");
    ExpectEverythingFits("the weapons' help");
    ExpectToastOffTheTextsOf("Popup_Weapons");
    Play("back\nback\nwait 0.3");
    Ui().ShowPopup(PopupId::Weapons);
    for (const char* button : {"Popup_Weapons/Catalog", "Catalog_1"}) {
      Tap(button);
      ShowToast();
      ExpectEverythingFits(button);
    }
    Play("back\nback\nback\nwait 0.3");
    Ui().ShowPopup(PopupId::Ranking);
    Tap("Popup_Ranking/Nickname");
    ShowToast();
    ExpectEverythingFits("the nickname editor");
    Play("back\nback\nwait 0.3");

    Ui().PlayStageTransitionPreview();
    for (int dots = 1; dots <= 3; ++dots) {
      Play("wait 0.24");
      ExpectEverythingFits("the cover");
    }
    Play("wait 1.5");

    ASSERT_TRUE(Game().StartChallenge());
    Play("wait 1");
    ExpectEverythingFits("a challenge");
    RunUntil([] { return Ui().ActivePopup() == PopupId::ChallengeResult; });
    Play("wait 0.5");
    ShowToast();
    ExpectEverythingFits("the challenge's result");
    Tap("ChallengeResultRewardedBonus");
    ExpectEverythingFits("the test ad");
    Play("wait 3.5\nback\nwait 0.3");
  }
};

/// Every shape the window can take, from a short window with bars at its sides to a tall phone.
constexpr std::pair<int, int> WindowShapes[] = {{540, 960}, {540, 1200}, {720, 1280}, {1080, 2340}, {600, 800}};

void ScreenFitTest::AtEveryShape(const std::function<void()>& play) {
  for (const char* language : {"ko", "en"}) {
    options.launch.language = language;
    for (const auto& [width, height] : WindowShapes) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", language, width, height));
      options.launch.width = width;
      options.launch.height = height;
      Start();
      play();
    }
  }
}

/// The popups that only the developers' switch brings, over the screen that it brings.
TEST_P(ScreenFitTest, DeveloperPopups) {
  options.launch.switches.cheats = true;
  for (const char* language : {"ko", "en"}) {
    SCOPED_TRACE(language);
    options.launch.language = language;
    Start();
    Arrange([](PlayerProgress&) {});
    for (const PopupId id : EnumValues<PopupId>) {
      if (IsDeveloperPopup(id)) Open(id);
    }
  }
}

/// A toast over what fills the screen, over a sheet that reaches a tall screen's foot, over the reward it reports and
/// over the boss it announces.
TEST_P(ScreenFitTest, ToastsAtEveryShape) {
  AtEveryShape([this] {
    Arrange([](PlayerProgress& progress) {
      progress.Stage = progress.MaxStage = 12;
      progress.Gems = 4321;
      progress.Coins = 123456789;
      // Each shape claims the first day's reward afresh and has a ticket for the raid.
      progress.AttendanceDay = 0;
      progress.LastAttendanceDate.clear();
      progress.LastAttendanceUtc.clear();
      progress.BossRaidTickets = PlayerProgress::DailyBossRaidTickets;
    });

    Ui().ShowPopup(PopupId::Attendance);
    Play("wait 0.4");
    const Node* today = Ui().CanvasNode()->FindDescendant("Day_1");
    const Node* claim = today ? today->FindDescendant("State_Current") : nullptr;
    ASSERT_TRUE(claim && claim->IsActiveInHierarchy());
    Tap("Day_1/State_Current");
    ExpectEverythingFits("the day's reward");
    ExpectToastOffTheHudReadings();
    Play("back\nwait 0.3");

    Ui().ShowPopup(PopupId::Weapons);
    Tap("Popup_Weapons/Catalog");
    ShowToast();
    ExpectEverythingFits("the catalogue");
    if (!IsAuthored()) ExpectToastOffTheTextsOf("WeaponCatalogOverlay");
    Play("back\nback\nwait 0.3");

    Open(PopupId::Season);

    if (IsAuthored()) return;
    // Not while a round is ending.
    RunUntil([] { return Game().StartBossRaid(); }, 10);
    RunUntil([] { return Game().TryGetBossScreenBounds().has_value(); }, 5);
    Play("wait 0.3");
    const Node* toast = Ui().HudRoot()->GetNode().FindDescendant("Toast");
    ASSERT_GT(toast->Get<FadeGroup>()->Alpha(), 0);
    EXPECT_FALSE(Overlap(toast->Get<CanvasRect>()->ScreenRect(), *Game().TryGetBossScreenBounds()))
        << "the toast lies across the boss";
  });
}

/// In a boss round the boss's lair rises far behind it as a face with a crown, and "BOSS WAVE", like any toast while
/// it stands, keeps off it and off the boss all its life, as off the buttons and the HUD's readings.
TEST_P(ScreenFitTest, ToastsOverTheBossRound) {
  AtEveryShape([this] {
    // The round before the boss's, won at once: the boss round begins with the lair sunk and the boss to come.
    Arrange([](PlayerProgress& progress) {
      progress.Stage = progress.MaxStage = 12;
      progress.Round = SoftLaunchContent::RoundsPerStage() - 1;
      progress.AttackLevel = 300;
    });
    if (Ui().ActivePopup() != PopupId::None) Play("back\nwait 0.3");
    const FadeGroup& toast = *Ui().HudRoot()->GetNode().FindDescendant("Toast")->Get<FadeGroup>();
    bool lairSeen = false;
    const auto expectClear = [&toast, &lairSeen](std::string_view when) {
      SCOPED_TRACE(when);
      ExpectToastClearOfControls();
      ExpectToastOffTheHudReadings();
      const Rect shown = toast.GetNode().Get<CanvasRect>()->ScreenRect();
      if (const std::optional<Rect> boss = Game().TryGetBossScreenBounds()) {
        EXPECT_FALSE(Overlap(shown, *boss)) << "the toast lies across the boss";
      }
      // It rises once the cat walks on.
      if (const std::optional<Rect> lair = Game().TryGetBossHabitatScreenBounds()) {
        lairSeen = true;
        EXPECT_FALSE(Overlap(shown, *lair)) << "the toast lies across the lair";
      }
    };
    RunUntil([&toast] { return toast.Alpha() > 0 && TextAt("Toast") == Lan::Get("BOSS WAVE"); }, 60);
    // A toast finds its place a frame after what it makes way for comes into view, while it is still faint.
    Play("wait 0.1");
    for (int look = 1; toast.Alpha() > 0; ++look) {
      expectClear(Format("BOSS WAVE, look {0}", look));
      Play("wait 0.3");
    }
    ShowToast();
    expectClear("a toast while the boss walks in");
    EXPECT_TRUE(lairSeen);
  });
}

/// A boss that dies under a toast still shows as it falls and fades and as its burst flies, and the toast keeps off all
/// of that until it has gone: in a boss round in both forms, and in the raid that the built one has.
TEST_P(ScreenFitTest, ToastsOverAFallingBoss) {
  using world::EnemyActor;
  AtEveryShape([this] {
    Arrange([](PlayerProgress& progress) {
      progress.Stage = progress.MaxStage = 12;
      progress.Round = SoftLaunchContent::RoundsPerStage() - 1;
      progress.AttackLevel = 300;
      progress.BossRaidTickets = PlayerProgress::DailyBossRaidTickets;
    });
    if (Ui().ActivePopup() != PopupId::None) Play("back\nwait 0.3");
    const FadeGroup& toast = *Ui().HudRoot()->GetNode().FindDescendant("Toast")->Get<FadeGroup>();
    const auto watchTheBossFall = [&](std::string_view fight) {
      SCOPED_TRACE(fight);
      Handle<EnemyActor> boss;
      RunUntil(
          [&] {
            for (EnemyActor* enemy : Scene::Root().GetAllInChildren<EnemyActor>()) {
              if (enemy->IsBoss() && enemy->CanBeTargeted()) boss = *enemy;
            }
            return boss && Game().TryGetBossScreenBounds();
          },
          60);
      bool fell = false;
      const auto expectClear = [&toast](const Rect& shown, std::string_view what) {
        if (toast.Alpha() == 0) return;
        EXPECT_FALSE(Overlap(toast.GetNode().Get<CanvasRect>()->ScreenRect(), shown))
            << "the toast lies across " << what;
      };
      for (int frame = 0; boss; ++frame) {
        // A toast stands for as long as the boss does.
        if (!fell && toast.Alpha() < 1 && frame % 60 == 0) ShowToast();
        fell = fell || !boss->CanBeTargeted();
        simulation->Step();
        if (!fell || !boss) continue;
        const std::optional<Rect> shown = Game().TryGetBossScreenBounds();
        ASSERT_TRUE(shown) << "the fallen boss is taken as gone at frame " << frame;
        expectClear(*shown, Format("the fallen boss at frame {0}", frame));
        if (const std::optional<Rect> body = boss->TryGetVisualScreenBounds(Camera::Main())) {
          expectClear(*body, Format("the fallen boss's body at frame {0}", frame));
        }
      }
      ASSERT_TRUE(fell);
      // Its body has faded; its burst outlasts it a little.
      ASSERT_TRUE(Game().TryGetBossScreenBounds()) << "the boss's burst is taken as gone with its body";
      RunUntil(
          [&] {
            const std::optional<Rect> burst = Game().TryGetBossScreenBounds();
            if (burst) expectClear(*burst, "the boss's burst");
            return !burst;
          },
          1);
    };
    watchTheBossFall("the boss round");

    if (IsAuthored()) return;
    RunUntil([] { return Game().StartBossRaid(); }, 10);
    watchTheBossFall("the boss raid");
  });
}

/// Over the sheets that fill a 9:16 screen, a toast keeps off what is read there: the season pass's header and level
/// bar, which a reward changes, and the stage and purses above the skins, whose round it reports on.
TEST_P(ScreenFitTest, ToastsOverFullSheets) {
  if (IsAuthored()) return;
  AtEveryShape([this] {
    Arrange([](PlayerProgress& progress) {
      progress.Stage = progress.MaxStage = 12;
      progress.Gems = 4321;
      // Each shape claims the first tier and the first mission afresh.
      progress.SeasonKills = 20;
      progress.SeasonXp = progress.SeasonMissionClaimMask = progress.SeasonRewardClaimMask = 0;
      // Too weak for the stage, so that the round runs out of time.
      progress.AttackLevel = 1;
    });

    Ui().ShowPopup(PopupId::Season);
    Play("wait 0.4");
    for (const char* claim : {"SeasonFreeReward_0", "Mission_0/Claim"}) {
      SCOPED_TRACE(claim);
      Tap(claim);
      ExpectEverythingFits(claim);
      ExpectToastOffTheTextsOf("Popup_Season");
    }
    Play("back\nwait 0.3");

    Ui().ShowPopup(PopupId::Skins);
    const FadeGroup& toast = *Ui().HudRoot()->GetNode().FindDescendant("Toast")->Get<FadeGroup>();
    RunUntil([&toast] { return toast.Alpha() > 0 && TextAt("Toast") == Lan::Get("Toast.TimeUp"); }, 60);
    Play("wait 0.2");
    ExpectEverythingFits("the skins when time is up");
    ExpectToastOffTheHudReadings();
    Play("back\nwait 0.3");
  });
}

/// A data folder under `root` that is `characters` long, in names of Latin and Hangul, some with spaces.
std::string FolderOfLength(const std::string& root, std::size_t characters) {
  constexpr std::string_view Names[] = {"alexandra.richardson", "게임 저장",  ".local", "share",
                                        "cindervale",           "세이브-모음"};
  std::string folder = root;
  for (std::size_t i = 0; DecodeUtf8(folder).size() + 1 < characters; ++i) {
    const std::u32string name = DecodeUtf8(Names[i % std::size(Names)]);
    folder += '/' + EncodeUtf8(name.substr(0, characters - DecodeUtf8(folder).size() - 1));
  }
  return folder;
}

/// The notice names the folder where it kept a save whole, in its box, at any length: on as many lines as it takes, at
/// the size of a short folder's line while the frame can grow on the screen, and smaller only past that.
TEST_P(ScreenFitTest, TheSaveNoticeShowsItsFolderWholeAtAnyLength) {
  struct Place {
    const char* what;
    std::string folder;
    bool atItsSize;
  };
  const std::string root = dataFolder.Path();
  const Place places[] = {
      {"a short folder", root, true},
      {"about 60 characters", FolderOfLength(root, 60), true},
      {"about 120", FolderOfLength(root, 120), true},
      {"about 250", FolderOfLength(root, 250), true},
      {"a single name of 80", root + "/" + std::string(40, 'n') + "한글폴더" + std::string(36, 'm'), true},
      {"more than a screen holds", FolderOfLength(root, 2500), false},
  };
  const char* frameName = IsAuthored() ? "SaveNoticeContent" : "SaveNoticeFrame";
  for (const char* language : {"ko", "en"}) {
    options.launch.language = language;
    for (const auto& [width, height] : {std::pair{540, 960}, {600, 800}, {1080, 2340}}) {
      options.launch.width = width;
      options.launch.height = height;
      std::optional<Vec2> shortSizes;
      for (const Place& place : places) {
        SCOPED_TRACE(Format("{0} at {1}x{2}: {3}", language, width, height, place.what));
        options.launch.dataFolder = place.folder;
        dataFolder.Write((place.folder + "/user-data.json").substr(root.size() + 1), "{");
        // At one instant, so that every place keeps its save under one name.
        simulation.reset();
        options.now = ManualClock::DefaultStart;
        Start();
        Play("wait 0.4");
        ASSERT_EQ(Ui().ActivePopup(), PopupId::SaveNotice);
        ExpectEverythingFits("the notice");

        const Rect screen = Ui().CanvasNode()->Get<CanvasRect>()->ScreenRect();
        for (const Graphic* graphic : Named(frameName).GetAllInChildren<Graphic>()) {
          if (!Canvases::IsVisible(*graphic)) continue;
          EXPECT_TRUE(Holds(screen, graphic->GetRect().ScreenRect())) << graphic->GetNode().Path() << " is off screen";
        }
        const Rect frame = Named(frameName).Get<CanvasRect>()->ScreenRect();
        const Rect box = Named("SaveNoticePlace").Get<CanvasRect>()->ScreenRect();
        EXPECT_TRUE(Holds(frame, box)) << "the box runs out of the frame";
        // What lies under the box moves down as it grows: nothing drawn after the box covers the place's last lines.
        const Node& boxNode = Named("SaveNoticePlace");
        bool afterBox = false;
        for (const Graphic* graphic : Named(frameName).GetAllInChildren<Graphic>()) {
          const Node& node = graphic->GetNode();
          const bool inBox = node.IsWithin(boxNode);
          afterBox |= inBox;
          if (!afterBox || inBox || !Canvases::IsVisible(*graphic)) continue;
          EXPECT_FALSE(Overlap(box, graphic->GetRect().ScreenRect())) << node.Path() << " covers the place";
        }
        EXPECT_LE(Named("SaveNoticeOk").Get<CanvasRect>()->ScreenRect().max.y, box.min.y + TouchSlack)
            << "the button is not under the place";
        std::string shown;
        for (const char* line : {"SaveNoticeFolder", "SaveNoticeName"}) {
          const TextLabel& label = The<TextLabel>(line);
          const TextLayout& layout = label.Layout();
          shown += layout.PlainText();
          EXPECT_FALSE(layout.truncated) << line;
          EXPECT_LE(layout.size.y, label.GetRect().Size().y + TextSlack) << line << " runs out of its label";
          EXPECT_TRUE(Holds(box, label.GetRect().ScreenRect())) << line << " runs out of the box";
        }
        EXPECT_EQ(shown, LocalSaveService::SetAsideSave())
            << "every character of the place, and nothing in their stead";
        EXPECT_EQ(TextOf("SaveNoticeFolder"), place.folder + "/");

        const Vec2 sizes(The<TextLabel>("SaveNoticeFolder").Layout().fontSize,
                         The<TextLabel>("SaveNoticeName").Layout().fontSize);
        if (!shortSizes) shortSizes = sizes;
        if (place.atItsSize) {
          EXPECT_EQ(sizes.x, shortSizes->x);
        } else {
          EXPECT_LT(sizes.x, shortSizes->x);
        }
        EXPECT_EQ(sizes.y, shortSizes->y) << "the name keeps its size beside a long folder";
        Play("tap SaveNoticeOk");
        EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
      }
    }
  }
}

TEST_P(ScreenFitTest, InKorean) { TourBothShapes("ko"); }

TEST_P(ScreenFitTest, LateSaveInKorean) { TourLateSave("ko"); }

TEST_P(ScreenFitTest, InEnglish) { TourBothShapes("en"); }

TEST_P(ScreenFitTest, LateSaveInEnglish) { TourLateSave("en"); }

IN_BOTH_FORMS(ScreenFitTest);

}  // namespace
}  // namespace cindervale::test
