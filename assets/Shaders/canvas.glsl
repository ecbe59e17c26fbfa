// Sprites and glyphs in one batch, with one fetch and no branch. A glyph's texels hold a distance, which a ramp one
// pixel wide turns into coverage; for a sprite the ramp is the identity.

VARYING vec2 vUv;
flat VARYING vec4 vColor;
flat VARYING vec2 vRamp;

#ifdef VERTEX
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
// x: the length that the distance field spans, times half the picture's height in pixels (0 for a sprite).
// y: the field's value at the edge of the ink.
in vec2 aParams;

uniform mat4 uCanvasToClip;

void main() {
  gl_Position = uCanvasToClip * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;

  float clipPerUnit = length(vec3(uCanvasToClip[0].y, uCanvasToClip[1].y, uCanvasToClip[2].y));
  float spanInPixels = aParams.x * clipPerUnit / max(gl_Position.w, 0.001);
  // However small the text, the ramp must reach zero before the field does, or the quad would show.
  float slope = max(spanInPixels, 0.5 / max(aParams.y, 0.01));
  vRamp = aParams.x > 0.0 ? vec2(slope, 0.5 - aParams.y * slope) : vec2(1.0, 0.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uAtlas;

out vec4 fragment;

void main() {
  fragment = clamp(texture(uAtlas, vUv) * vRamp.x + vRamp.y, 0.0, 1.0) * vColor;
}
#endif
