#pragma once

#include <array>

#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// What happened while the game was closed, as a before and an after. The load has already paid the reward.
class OfflinePopup final : public Popup {
 public:
  static constexpr int StatCount = 3;

  explicit OfflinePopup(IScreen& ui) : Popup(ui, PopupId::Offline) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Refresh() override;

 private:
  struct Standing {
    int stage;
    int round;
    /// Attack, fire rate, income.
    std::array<int, StatCount> levels;
  };

  struct Column {
    /// "Left" or "Right", as in the nodes' names.
    const char* side;
    Handle<TextLabel> stage{};
    std::array<Handle<TextLabel>, StatCount> stats{};

    void Bind(const AuthoredBinder& comparison);
    void BuildStats(const PanelBuilder& content, double barX, double barWidth, double iconX);
    void Show(const Standing& standing) const;
  };

  Handle<TextLabel> _offlineMessage;
  Handle<TextLabel> _offlineTime;
  Handle<TextLabel> _offlineMax;
  Handle<TextLabel> _offlineNote;
  Column _before{"Left"};
  Column _after{"Right"};
};

}  // namespace cindervale::ui
