// Vertex colour times a colour, lit by the sun, with a glow. aInstance0 is the colour and aInstance1 the glow.

#include "world.glsl"

VARYING vec4 vColor;

#ifdef VERTEX

uniform float _Bend;
uniform vec3 _ShadowTint;
uniform float _LightInfluence;

void main() {
  vec3 world = WorldPosition();
  gl_Position = ClipPosition(world, _Bend);

  vec4 surface = aColor * aInstance0;
  vec3 light = mix(_ShadowTint, vec3(1.0), Facing(WorldNormal())) * SunTone(_LightInfluence);
  vec4 fog = Fog(world);
  vColor = vec4(mix(min(surface.rgb * light + aInstance1.rgb, 1.0), fog.rgb, fog.a), 1.0) * surface.a;
}

#elif defined(SHADOW_PASS)

void main() {}

#else

void main() { oColor = vColor; }

#endif
