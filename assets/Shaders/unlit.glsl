// A tinted picture, or one cell of a flipbook, counted in rows from the top left. Neither lit nor fogged.
// aInstance0 is the instance's tint and aInstance1.x its frame.

#include "world.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX

uniform vec4 _BaseColor;
uniform vec2 _Grid;
uniform float _Bend;

void main() {
  gl_Position = ClipPosition(WorldPosition(), _Bend);

  float row = floor((aInstance1.x + 0.5) / _Grid.x);
  vUv = (aUv + vec2(aInstance1.x - row * _Grid.x, _Grid.y - 1.0 - row)) / _Grid;
  vec4 color = aColor * aInstance0 * _BaseColor;
  vColor = vec4(color.rgb * color.a, color.a);
}

#else

uniform sampler2D _MainTex;

void main() { oColor = texture(_MainTex, vUv) * vColor; }

#endif
