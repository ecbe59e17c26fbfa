// Vertex colour without light: lamps and eyes, which shine through some of the fog; with BAR, a health bar in
// aInstance0 that glows with aInstance1; with ERROR, magenta.

#include "world.glsl"

VARYING vec4 vColor;

#ifdef VERTEX

uniform float _FogInfluence;

void main() {
  vec3 world = WorldPosition();
  gl_Position = ClipPosition(world, 1.0);
#if defined(ERROR)
  vColor = vec4(1.0, 0.0, 1.0, 1.0);
#elif defined(BAR)
  vColor = vec4(min(aColor.rgb * aInstance0.rgb + aInstance1.rgb, 1.0), 1.0) * aInstance0.a;
#else
  vec4 fog = Fog(world);
  vColor = vec4(mix(aColor.rgb, fog.rgb, fog.a * _FogInfluence), 1.0);
#endif
}

#elif defined(SHADOW_PASS)

void main() {}

#else

void main() { oColor = vColor; }

#endif
