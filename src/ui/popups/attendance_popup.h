#pragma once

#include <array>

#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The week of daily gem rewards. Today's card is the claim button.
class AttendancePopup final : public Popup {
 public:
  static constexpr int AttendanceCardCount = 7;

  explicit AttendancePopup(IScreen& ui) : Popup(ui, PopupId::Attendance) {}

  void Bind(const AuthoredBinder& content) override;
  /// These two throw unless the balance table has a reward for each card.
  void Build(Image& content) override;
  void Refresh() override;

 private:
  struct DayCard {
    Handle<TextLabel> day;
    Handle<TextLabel> amount;
    Handle<Node> current;
    /// The claimed mark.
    Handle<Node> complete;
    Handle<Button> claim;
  };

  DayCard BuildCard(CanvasRect& grid, int index, int reward);
  Handle<Node> BuildClaimedMark(const PanelBuilder& face);

  std::array<DayCard, AttendanceCardCount> _cards;
};

}  // namespace cindervale::ui
