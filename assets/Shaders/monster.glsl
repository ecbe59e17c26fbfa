// A pixel-art cut-out. aInstance0 is its tint, aInstance1 its rectangle in the texture and aInstance2.x its hit flash.

#include "world.glsl"

VARYING vec3 vUvOpacity;
VARYING vec3 vTint;
VARYING vec3 vFlash;
VARYING vec3 vFog;

#ifdef VERTEX

uniform vec3 _FlashColor;
uniform float _LightInfluence;
uniform float _Sway;

void main() {
  // The feet stay put while the body waddles; where it stands sets it apart from its neighbours.
  vec3 world = WorldPosition();
  world.x += sin(uTime * 6.0 + aModel0.w * 9.0) * _Sway * aUv.y;
  gl_Position = ClipPosition(world, 1.0);

  vec4 fog = Fog(world);
  float flash = clamp(aInstance2.x, 0.0, 1.0);
  vUvOpacity = vec3(aInstance1.xy + aUv * aInstance1.zw, aInstance0.a);
  vTint = aInstance0.rgb * SunTone(_LightInfluence) * (1.0 - flash) * (1.0 - fog.a);
  vFlash = _FlashColor * flash * (1.0 - fog.a);
  vFog = fog.rgb * fog.a;
}

#else

uniform sampler2D _MainTex;

// A fading monster crumbles texel by texel, which needs no blending and so no sorting.
float CrumbleThreshold() {
  vec2 texel = floor(vUvOpacity.xy * vec2(textureSize(_MainTex, 0)));
  return 0.99 * fract(52.9829189 * fract(dot(texel, vec2(0.06711056, 0.00583715))));
}

void main() {
  vec4 texel = texture(_MainTex, vUvOpacity.xy);
  if (texel.a < 0.5 || vUvOpacity.z <= CrumbleThreshold()) discard;
#ifndef SHADOW_PASS
  // Outlines and eyes stay dark in a flash, or a struck crowd would melt into one white patch.
  float paleness = clamp(dot(texel.rgb, vec3(1.2)) - 0.25, 0.3, 1.0);
  oColor = vec4(texel.rgb * vTint + vFlash * paleness + vFog, 1.0);
#endif
}

#endif
