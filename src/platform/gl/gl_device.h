#pragma once

#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "platform/gl/frame_budget.h"
#include "platform/layer.h"

namespace cindervale::platform {

struct GlQuality {
  /// Per pixel of the scene; 1 is no anti-aliasing. It is lowered to what the driver offers.
  int samples = 4;
  int shadowMapSize = 2048;
  /// Wider shadow filtering, shadows on the scenery too, and sharper ground at a slant.
  bool richShading = true;
};

/// Draws with OpenGL ES 3. The context must be current from before the device is made until after it is destroyed, and
/// the device takes all of its state to be its own. The window needs neither depth nor samples.
class GlDevice final : public RenderDevice {
 public:
  /// Without a quality it takes what the driver can afford. One that renders in software gets plainer shading, and
  /// loses its anti-aliasing for good once frames keep running late.
  explicit GlDevice(std::optional<GlQuality> quality = std::nullopt);
  ~GlDevice() override;

  /// Where in the window the picture goes; the rest is black. Until this is called it is `Screen`'s size at (0, 0).
  void SetViewport(const PixelRect& viewport);

  int ShadowMapSize() const override;
  /// Leaves the picture in the window's back buffer.
  void Draw(const DrawList& list) override;
  /// Waits until what was drawn is done, for timing.
  void Finish();
  /// The last picture drawn, without the bars. It may be read after the buffers were swapped.
  Picture ReadPicture();

 private:
  class Pipeline;

  std::unique_ptr<Pipeline> _pipeline;
  /// Set while the anti-aliasing is on trial.
  std::optional<FrameBudget> _budget;
};

}  // namespace cindervale::platform
