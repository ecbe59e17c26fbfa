#pragma once

#include "content/shared/enums.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::engine {
class LineRenderer;
}

namespace cindervale::world {

/// A line of fire that fades at once and destroys itself.
class WorldTracer final : public Component {
 public:
  static void Spawn(const Vec3& from, const Vec3& to, WeaponKind kind);

 private:
  Routine Fade(Handle<LineRenderer> line);
};

}  // namespace cindervale::world
