// The sun's shadow on a surface.

uniform vec4 uShadowParameters;  // strength, distance, a texel in the world, a texel in the map

VARYING vec4 vShadow;  // the place in the map, and the strength there

#ifdef VERTEX

uniform mat4 uShadowProjection;

// Looking up from a little off the surface keeps it from shading itself.
void PassShadow(vec3 world, vec3 normal) {
  vShadow.xyz = (uShadowProjection * vec4(world + normal * uShadowParameters.z, 1.0)).xyz * 0.5 + 0.5;
  float nearness = 1.0 - smoothstep(0.7, 1.0, dot(world, uCameraForward) / uShadowParameters.y);
  vShadow.w = uShadowParameters.x * nearness;
}

#else

uniform sampler2DShadow uShadowMap;

// From 0 in the sun to 1 in full shadow.
float Shadow() {
#ifdef RICH
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      lit += texture(uShadowMap, vShadow.xyz + vec3(x, y, 0) * (1.5 * uShadowParameters.w)) / 9.0;
    }
  }
#else
  float lit = texture(uShadowMap, vShadow.xyz);
#endif
  // Beyond its edge the map only repeats its last texels.
  vec2 fromCenter = abs(vShadow.xy - 0.5);
  return max(fromCenter.x, fromCenter.y) < 0.5 ? (1.0 - lit) * vShadow.w : 0.0;
}

#endif
