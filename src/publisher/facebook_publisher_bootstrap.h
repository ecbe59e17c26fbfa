#pragma once

#include "engine/scene/component.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

/// Starts the social network's own tracking of installs and launches. It has nothing to do with the publisher's SDK.
class FacebookPublisherBootstrap final : public Component {
 public:
  /// A load hook after the first scene: makes the component if the social app's ids are set.
  static void Bootstrap();

 private:
  void OnStart() override { Initialize(); }
  void OnPause(bool paused) override;

  static void Initialize();
  static void Activate();
};

}  // namespace cindervale::publisher
