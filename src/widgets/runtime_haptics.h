#pragma once

#include <memory>

#include "widgets/layer.h"

namespace cindervale::ui {

/// The phone's vibration motor.
class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  /// The lightest tap there is, as of a key on the on-screen keyboard.
  virtual void Tap() = 0;
};

class RuntimeHaptics {
 public:
  RuntimeHaptics() = delete;

  /// Taps at most once in 0.08 unscaled seconds. Without a device, or when it fails, nothing happens.
  static void PlayLightImpact();

  static void Install(std::shared_ptr<HapticsDevice> device);
  /// Forgets the device and the last tap.
  static void ResetStatics();
};

}  // namespace cindervale::ui
