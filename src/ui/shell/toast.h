#pragma once

#include <string_view>

#include "engine/canvas/fade_group.h"
#include "ui/screen/authored_binder.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

class StageCover;

/// One line that fades in, holds and fades out, clear of every button, and as low as it can go while a popup is open.
/// A new one starts over. One asked for while the stage cover shows waits until it has lifted.
class Toast final : public ScreenFeature {
 public:
  /// `cover` must outlive the toast.
  Toast(IScreen& ui, const StageCover& cover) : ScreenFeature(ui), _cover(cover) {}

  void Bind(const AuthoredBinder& hud);
  void BuildToast(CanvasRect& hud);
  void Subscribe(CindervaleGame& game) override;

  void ShowToast(std::string_view keyOrKorean, Color color);

 private:
  void Prepare();
  void KeepClear();
  Routine ToastRoutine();

  const StageCover& _cover;
  Handle<TextLabel> _toastText;
  Handle<FadeGroup> _toastGroup;
  Vec2 _restingPosition{0, 0};
  RoutineId _toastRoutine;
};

}  // namespace cindervale::ui
