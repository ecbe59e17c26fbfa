#pragma once

#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "world/scenery/batch_look.h"

namespace cindervale::world {

/// Switches the scenery's plain opaque renderers off and draws them instanced, by mesh, material and shadows.
/// It never throws: after a failure the renderers draw themselves again, and it warns once.
class Stage1EnvironmentBatcher {
 public:
  /// Takes over what lies under the streamer's four roots, active or not, and forgives an earlier failure.
  void Rebuild(Node* root);
  /// Gives every renderer back.
  void RestoreSources();
  /// The same, and forgets the root and any failure.
  void Restore();
  /// Once a frame, after the scenery has moved. A destroyed renderer or a swapped material regroups everything.
  void Render();

  bool IsActive() const { return !_groups.empty(); }
  int RegisteredRendererCount() const;
  int GroupCount() const { return static_cast<int>(_groups.size()); }
  int LastActiveInstanceCount() const { return _lastActiveInstanceCount; }
  int LastSubmittedDrawCount() const { return _lastSubmittedDrawCount; }

 private:
  struct BatchGroup {
    BatchLook look;
    std::vector<Handle<MeshRenderer>> sources;
  };

  void RebuildInternal(Node* root);
  void TakeOver(MeshRenderer& renderer);
  bool IsStale() const;
  void Draw(const BatchGroup& group);
  void DisableWithFallback(std::string_view reason);

  std::vector<BatchGroup> _groups;
  std::vector<Mat4> _matrices;
  Handle<Node> _environmentRoot;
  bool _disabledAfterFailure = false;
  int _lastActiveInstanceCount = 0;
  int _lastSubmittedDrawCount = 0;
};

}  // namespace cindervale::world
