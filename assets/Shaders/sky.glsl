// The gradient sky, behind everything and drawn after it, so that it shades only the pixels that are left.

#include "world.glsl"

VARYING vec3 vColor;

#ifdef VERTEX

void main() {
  vec3 world = WorldPosition();
  gl_Position = ClipPosition(world, 0.0);
  gl_Position.z = gl_Position.w * 0.999999;
  vColor = SkyColor(world);
}

#else

void main() { oColor = vec4(vColor, 1.0); }

#endif
