#pragma once

#include "engine/core/geometry.h"
#include "engine/render/shader_values.h"

namespace cindervale::engine {

/// How far the world's shaders lower distant things. The twin of `BendDrop` in assets/Shaders/world.glsl.
struct Bend {
  /// The globals that hold it: (origin, 1), (axis, 0) and (curvature, start, maxDrop, strength).
  static inline const PropertyId OriginId{"_CVLCurveOriginWS"};
  static inline const PropertyId AxisId{"_CVLCurveAxisWS"};
  static inline const PropertyId ParametersId{"_CVLCurveParameters"};

  /// As the globals stand; flat before they are first written.
  static Bend Current();

  /// Negative where the curvature is.
  double Drop(const Vec3& point) const;
  /// A box that holds this one both bent and unbent.
  Bounds Cover(const Bounds& bounds) const;

  Vec3 origin{};
  Vec3 axis{};
  double curvature = 0;
  double start = 0;
  double maxDrop = 0;
  double strength = 0;

 private:
  double DropAt(double distance) const;
};

}  // namespace cindervale::engine
