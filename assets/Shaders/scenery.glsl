// The toy look: each face lies between a shadow tint and a highlight tint. All but texture and shadow is per vertex.
//   TEXTURED  the ground: times _MainTex
//   CLOUD     melts into the sky with distance

#include "world.glsl"

#if defined(RECEIVE_SHADOWS) && (defined(TEXTURED) || defined(RICH))
#define SHADOWED
#include "shadow.glsl"
VARYING vec3 vShaded;
#endif

VARYING vec3 vLit;

uniform float _Saturation;

vec3 Saturate(vec3 color) { return mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation); }

#ifdef TEXTURED
VARYING vec2 vUv;
VARYING vec3 vFog;
#endif

#ifdef VERTEX

uniform vec3 _BaseColor;
uniform vec3 _ShadowTint;
uniform vec3 _HighlightTint;
uniform float _AmbientStrength;
uniform float _LightStrength;
uniform float _LightInfluence;
uniform float _FaceShadeStrength;
uniform vec2 _FadeRange;

vec4 Haze(vec3 world) {
  vec4 fog = Fog(world);
#ifdef CLOUD
  fog.rgb = SkyColor(world - vec3(0.0, BendDrop(world), 0.0));
  fog.a = mix(0.5 * fog.a, 1.0, smoothstep(_FadeRange.x, _FadeRange.y, RoadDistance(world)));
#endif
  return fog;
}

void main() {
  vec3 world = WorldPosition();
  gl_Position = ClipPosition(world, 1.0);
#ifndef SHADOW_PASS
  vec3 normal = WorldNormal();
  vec4 fog = Haze(world);
  vec3 surface = Saturate(aColor.rgb) * _BaseColor * SunTone(_LightInfluence) * (1.0 - fog.a);
  vec3 shaded = surface * _ShadowTint * _AmbientStrength;
  vec3 highlit = surface * _HighlightTint * _LightStrength;
  vec3 lit = mix(shaded, highlit, clamp(mix(1.0, Facing(normal), _FaceShadeStrength), 0.0, 1.0));

  vec3 haze = fog.rgb * fog.a;
#ifdef TEXTURED
  vUv = aUv;
  vFog = haze;
  haze = vec3(0.0);
#endif
  vLit = lit + haze;
#ifdef SHADOWED
  vShaded = shaded + haze;
  PassShadow(world, normal);
#endif
#endif
}

#elif defined(SHADOW_PASS)

void main() {}

#else

uniform sampler2D _MainTex;

// Without anisotropic filtering, ground seen at a slant would be picked from far too blurred a level.
#ifdef RICH
const float SharpnessBias = 0.0;
#else
const float SharpnessBias = -1.0;
#endif

void main() {
  vec3 color = vLit;
#ifdef SHADOWED
  color = mix(color, vShaded, Shadow());
#endif
#ifdef TEXTURED
  color = color * Saturate(texture(_MainTex, vUv, SharpnessBias).rgb) + vFog;
#endif
  oColor = vec4(color, 1.0);
}

#endif
