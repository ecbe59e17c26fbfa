// What every shader of the world shares: instances, the bend of the road, fog and sky.
// "World" positions have the camera at their origin.

#ifdef VERTEX

in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
in vec4 aModel0;
in vec4 aModel1;
in vec4 aModel2;
in vec4 aInstance0;
in vec4 aInstance1;
in vec4 aInstance2;

uniform mat4 uViewProjection;
uniform vec3 uCameraForward;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uTime;
uniform vec4 uSceneFog;  // like _CVLFogParameters, and in force while w is 1
uniform vec3 uSceneFogColor;

uniform vec3 _CVLCurveOriginWS;
uniform vec3 _CVLCurveAxisWS;
uniform vec4 _CVLCurveParameters;  // curvature, start, largest drop, strength
uniform vec3 _CVLFogParameters;    // start, end, strength
uniform vec3 _CVLFogColor;
uniform vec3 _CVLSkyTopColor;

vec3 WorldPosition() {
  vec4 local = vec4(aPosition, 1.0);
  return vec3(dot(aModel0, local), dot(aModel1, local), dot(aModel2, local));
}

// By the cofactors, which stay right under an uneven scale.
vec3 WorldNormal() {
  vec3 x = cross(aModel1.xyz, aModel2.xyz);
  vec3 y = cross(aModel2.xyz, aModel0.xyz);
  vec3 z = cross(aModel0.xyz, aModel1.xyz);
  vec3 normal = vec3(dot(x, aNormal), dot(y, aNormal), dot(z, aNormal));
  return normal * (sign(dot(x, aModel0.xyz)) * inversesqrt(max(dot(normal, normal), 1e-30)));
}

float RoadDistance(vec3 world) { return dot(world - _CVLCurveOriginWS, _CVLCurveAxisWS); }

// The twin of Bend::Drop.
float BendDrop(vec3 world) {
  vec4 bend = _CVLCurveParameters;
  float beyondStart = max(RoadDistance(world) - bend.y, 0.0);
  return bend.w * clamp(bend.x * beyondStart * beyondStart, -bend.z, bend.z);
}

// Shadows are cast and looked up in the flat world, so that they bend with whatever they fall on.
vec4 ClipPosition(vec3 world, float bend) {
#ifndef SHADOW_PASS
  world.y -= BendDrop(world) * bend;
#endif
  return uViewProjection * vec4(world, 1.0);
}

// The fog's colour, and in alpha how much of it lies before the point.
vec4 Fog(vec3 world) {
  vec3 range = mix(_CVLFogParameters, uSceneFog.xyz, uSceneFog.w);
  float depth = mix(RoadDistance(world), dot(world, uCameraForward), uSceneFog.w);
  float amount = clamp((depth - range.x) / max(range.y - range.x, 0.01), 0.0, 1.0) * range.z;
  return vec4(mix(_CVLFogColor, uSceneFogColor, uSceneFog.w), amount);
}

// The sky behind a point as it is drawn, in level bands across the picture.
vec3 SkyColor(vec3 seen) {
  const float ZenithSlope = 0.84;
  vec2 heading = uCameraForward.xz / max(length(uCameraForward.xz), 0.001);
  float slope = seen.y / max(dot(seen.xz, heading), 0.001);
  float height = clamp(slope / ZenithSlope, 0.0, 1.0);
  return mix(_CVLFogColor, _CVLSkyTopColor, height * (1.45 - 0.45 * height));
}

// The sun as a tint, so that a dark night still leaves the picture readable.
vec3 SunTone(float influence) { return max(mix(vec3(1.0), uSunColor, influence), 0.0); }

// How much a face is turned to the sun, wrapped a little around the back.
float Facing(vec3 normal) { return clamp(0.7 * dot(normal, uToSun) + 0.45, 0.0, 1.0); }

#endif

#if defined(FRAGMENT) && !defined(SHADOW_PASS)
out vec4 oColor;
#endif
