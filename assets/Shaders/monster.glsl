// A pixel-art cut-out. aInstance0 is its tint, aInstance1 its rectangle in the texture and aInstance2.x its hit flash.

#include "world.glsl"

#ifdef SHADOW_PASS
VARYING vec2 vFromCenter;
#else
VARYING vec2 vUv;
VARYING vec3 vTint;
VARYING vec3 vFlash;
VARYING vec3 vFog;
#endif

#ifdef VERTEX

uniform vec3 _FlashColor;
uniform float _FlashCover;
uniform float _LightInfluence;
uniform float _Sway;

vec3 Feet() { return vec3(aModel0.w, aModel1.w, aModel2.w); }
float HalfWidth() { return abs(aPosition.x) * length(vec3(aModel0.x, aModel1.x, aModel2.x)); }

// A fading monster shrinks away, which needs no blending and so no sorting.
float Presence() {
  float gone = 1.0 - clamp(aInstance0.a, 0.0, 1.0);
  return 1.0 - gone * gone;
}

#ifdef SHADOW_PASS

// A card's own shadow would lie hidden behind it, so a disc at its feet casts one instead. Moving the disc toward
// the sun clears it of the ground and leaves its shadow where it is.
void main() {
  vFromCenter = aUv * 2.0 - 1.0;
  vec2 spread = vFromCenter * vec2(0.86, 0.95) * HalfWidth() * Presence();
  gl_Position = ClipPosition(Feet() + vec3(spread.x, 0.0, spread.y) + uToSun * 0.7, 1.0);
}

#else

void main() {
  // The feet stay put while the body waddles; where it stands sets it apart from its neighbours.
  vec3 world = WorldPosition();
  world.x += sin(uTime * 6.0 + aModel0.w * 9.0) * _Sway * aUv.y;
  world = mix(Feet() + vec3(0.0, 1.3 * HalfWidth(), 0.0), world, Presence());
  gl_Position = ClipPosition(world, 1.0);

  // Part of a flash brightens the monster's own colours and only the rest covers them, or a struck crowd would melt
  // into one pale patch.
  vec4 fog = Fog(world);
  float flash = clamp(aInstance2.x, 0.0, 1.0);
  vUv = aInstance1.xy + aUv * aInstance1.zw;
  vTint = aInstance0.rgb * SunTone(_LightInfluence) * mix(vec3(1.0), _FlashColor * 1.08, flash) * (1.0 - fog.a);
  vFlash = _FlashColor * _FlashCover * flash * (1.0 - fog.a);
  vFog = fog.rgb * fog.a;
}

#endif

#elif defined(SHADOW_PASS)

void main() {
  if (dot(vFromCenter, vFromCenter) > 1.0) discard;
}

#else

uniform sampler2D _MainTex;

void main() {
  vec4 texel = texture(_MainTex, vUv);
  if (texel.a < 0.5) discard;
  // Outlines and eyes stay dark in a flash.
  float paleness = clamp(dot(texel.rgb, vec3(1.6)) - 0.7, 0.0, 1.0);
  oColor = vec4(texel.rgb * vTint + vFlash * paleness + vFog, 1.0);
}

#endif
