// The moon and the stars, which come out as the sky grows dark. The mesh is taken as it lies around the camera,
// wherever its node is, so that they neither come nearer nor turn with the view.

#include "world.glsl"

VARYING vec3 vColor;

#ifdef VERTEX

uniform vec2 _SkyBrightness;  // fully out at x, gone at y
uniform float _Twinkle;

void main() {
  float brightness = dot(_CVLSkyTopColor, vec3(0.299, 0.587, 0.114));
  float night = 1.0 - smoothstep(_SkyBrightness.x, _SkyBrightness.y, brightness);
  float twinkle = 0.5 + 0.5 * sin(uTime * 1.7 + dot(aPosition.xy, vec2(0.53, 0.37)));
  vColor = aColor.rgb * night * (1.0 - _Twinkle * twinkle);

  // By day every triangle shrinks to a point and shades no pixel.
  gl_Position = ClipPosition(night > 0.0 ? aPosition : vec3(0.0, 0.0, 1.0), 0.0);
  gl_Position.z = gl_Position.w * 0.9999;
}

#else

void main() { oColor = vec4(vColor, 0.0); }

#endif
