/*
 * Keeps a label's text, font, style and material settings, and turns them into glyph quads when
 * the mesh is built. Setters compare first, and a change that can move characters goes through
 * MarkLayoutChanged, which empties the cached box. Layout() lays the text out again when that box
 * is empty or differs from the current one, and BuildMesh draws from its result. Colours and
 * outlines stay out of the layout: Look() merges them over the shared material at drawing time.
 */
#include "engine/canvas/text_label.h"

#include "engine/core/unicode.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

/// How far the ink spreads at a width or a dilation of 1.
constexpr double EmsPerOutline = 0.34;
constexpr double EmsPerDilation = 0.08;
/// A finer outline would only grey the edges of small text.
constexpr double ThinnestOutlinePixels = 0.9;

}  // namespace

void TextLabel::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  MarkLayoutChanged();
  // An inactive label skips this; OnEnable does it later with whatever text is held by then.
  if (IsActiveAndEnabled()) ReportMissingGlyphs();
}

const std::shared_ptr<Font>& TextLabel::GetFont() const {
  // Filled on first use and then kept, which is why the member is mutable. Code here calls
  // GetFont() before it dereferences _font, as the member may still be null until then.
  if (!_font) _font = Font::Default();
  return _font;
}

void TextLabel::SetFont(std::shared_ptr<Font> font) {
  if (_font == font) return;
  _font = std::move(font);
  MarkLayoutChanged();
}

void TextLabel::SetStyle(const TextStyle& style) { Restyle(_style, style); }

void TextLabel::SetAutoSize(double minSize, double maxSize) {
  Restyle(_style.autoSize, true);
  Restyle(_style.minSize, minSize);
  Restyle(_style.maxSize, maxSize);
}

std::shared_ptr<TextMaterial> TextLabel::SharedMaterial() const {
  // The label's own material wins. The result is null only when there is neither such a material
  // nor a font, or when the font itself gives null.
  return _material || !GetFont() ? _material : _font->Material();
}

void TextLabel::SetSharedMaterial(std::shared_ptr<TextMaterial> material) {
  Change(_material, material);
  Change(_outlineColor, {});
  Change(_outlineWidth, {});
  Change(_dilation, {});
}

void TextLabel::SetOutline(Color color, double width) {
  Change(_outlineColor, {color});
  Change(_outlineWidth, {width});
}

void TextLabel::SetDilation(double dilation) { Change(_dilation, {dilation}); }

TextMaterial TextLabel::Look() const {
  const std::shared_ptr<TextMaterial> shared = SharedMaterial();
  TextMaterial look = shared ? *shared : TextMaterial{};
  look.outlineColor = _outlineColor.value_or(look.outlineColor);
  look.outlineWidth = _outlineWidth.value_or(look.outlineWidth);
  look.dilation = _dilation.value_or(look.dilation);
  return look;
}

Vec2 TextLabel::PreferredSize(std::string_view text) const {
  return GetFont() ? MeasureText(text, *_font, _style) : Vec2(0);
}

Vec2 TextLabel::ContentSize() const {
  if (!GetFont()) return _margin.Total();
  const double width = _margin.Shrink(GetRect().LocalRect()).Width();
  // The width is that of the unwrapped text, but the height is measured at the rectangle's present
  // width. The height is therefore right only once the width has been settled.
  return Vec2(PreferredSize(_text).x, MeasureText(_text, *_font, _style, width).y) + _margin.Total();
}

const TextLayout& TextLabel::Layout() const {
  const Vec2 box = _margin.Shrink(GetRect().LocalRect()).Size();
  // The new box is stored even as the old one is compared, so one test covers both a reset cache
  // and a resized rectangle. A resize needs no call to MarkLayoutChanged.
  if (std::exchange(_layoutBox, box) != box)
    _layout = GetFont() ? LayOutText(_text, *_font, _style, box) : TextLayout{};
  return _layout;
}

void TextLabel::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text)("font", _font)("margin", _margin);
  fields("size", _style.size)("align", _style.align)("wrap", _style.wrap)("overflow", _style.overflow);
  fields("rich", _style.rich)("spacing", _style.characterSpacing)("lineSpacing", _style.lineSpacing);
  fields("autoSize", _style.autoSize)("minSize", _style.minSize)("maxSize", _style.maxSize);
  fields("breakAfter", _style.breakAfter);
  fields("material", _material)("outline", _outlineWidth)("outlineColor", _outlineColor)("dilation", _dilation);
}

void TextLabel::BuildMesh(CanvasMesh& mesh) const {
  const TextLayout& layout = Layout();
  const Vec2 corner = _margin.Shrink(GetRect().LocalRect()).min;
  const auto ink = [&](double swell, std::optional<Color> everywhere) {
    for (const PlacedCharacter& character : layout.characters) {
      if (!character.glyph) continue;
      // The fallback colour is made opaque because the label's alpha is multiplied in below. At
      // alpha 0.5 it would otherwise count twice and give 0.25.
      const Color own = everywhere.value_or(character.color.value_or(GetColor().WithAlpha(1)));
      mesh.AddGlyph(*character.glyph, corner + character.origin, character.size, swell,
                    own.WithAlpha(own.a * GetColor().a));
    }
  };

  // The whole outline goes beneath the whole text, so that no letter's outline bites into its neighbour.
  const TextMaterial look = Look();
  const double swell = look.dilation * EmsPerDilation;
  if (look.outlineWidth > 0) {
    // Turns pixels into ems: at font size 30 and 2 pixels per unit, 0.9 / 60 = 0.015. An outline
    // width of 0.02 spreads only 0.0068 ems, so the minimum is used instead.
    const double thinnest = ThinnestOutlinePixels / (layout.fontSize * mesh.PixelsPerUnit());
    ink(swell + std::max(look.outlineWidth * EmsPerOutline, thinnest), look.outlineColor);
    // Must run before the text itself is inked, since it marks every quad the mesh holds so far.
    for (CanvasQuad& quad : mesh.Quads()) quad.isOutline = true;
  }
  ink(swell, std::nullopt);
}

void TextLabel::ReportMissingGlyphs() const {
  if (_text.empty() || !GetFont()) return;
  // The loop has no step of its own; NextCodePoint moves the offset past each character.
  for (std::size_t offset = 0; offset < _text.size();) {
    const char32_t character = NextCodePoint(_text, offset);
    if (!IsInvisibleCharacter(character)) _font->Require(character);
  }
}

void TextLabel::MarkLayoutChanged() {
  _layoutBox.reset();
  MarkMeshChanged();
}

}  // namespace cindervale::engine
