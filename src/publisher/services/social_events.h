#pragma once

#include <functional>

#include "publisher/layer.h"

namespace cindervale::publisher {

/// The social network's own tracking of installs and launches.
class SocialEvents {
 public:
  virtual ~SocialEvents() = default;

  /// Its native half, which has to be up before the rest.
  virtual void EnableNativeAutoInitialization() = 0;
  virtual bool IsNativeFullyInitialized() const = 0;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> completed) = 0;

  virtual void EnableAutomaticAppEvents() = 0;
  virtual void EnableAdvertiserIdCollection() = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace cindervale::publisher
