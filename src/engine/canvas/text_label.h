#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_rules.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace cindervale::engine {

/// A text in a rectangle. Writing what it already holds costs nothing, and it is laid out only when drawn or asked.
/// `TextStyle` explains the settings.
class TextLabel final : public Graphic, public SizedContent {
 public:
  TextLabel() { SetHitTarget(false); }

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  /// The default font unless another was set; null restores that.
  const std::shared_ptr<Font>& GetFont() const;
  void SetFont(std::shared_ptr<Font> font);

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  double FontSize() const { return _style.size; }
  void SetFontSize(double size) { Restyle(_style.size, size); }
  void SetAlign(TextAlign align) { Restyle(_style.align, align); }
  bool Wraps() const { return _style.wrap; }
  void SetWrap(bool wrap) { Restyle(_style.wrap, wrap); }
  void SetOverflow(TextOverflow overflow) { Restyle(_style.overflow, overflow); }
  void SetRich(bool rich) { Restyle(_style.rich, rich); }
  void SetCharacterSpacing(double spacing) { Restyle(_style.characterSpacing, spacing); }
  bool IsAutoSized() const { return _style.autoSize; }
  /// Switches auto-sizing on.
  void SetAutoSize(double minSize, double maxSize);
  const Insets& Margin() const { return _margin; }

  /// The font's unless another was set. Setting one (or null) also drops this label's own outline and dilation.
  std::shared_ptr<TextMaterial> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<TextMaterial> material);
  /// These two change this label alone. `TextMaterial` gives the ranges.
  void SetOutline(Color color, double width);
  void SetDilation(double dilation);
  /// The shared material with this label's own changes.
  TextMaterial Look() const;

  /// The room that `text` would take in this label's font and style, without wrapping and without the margin.
  Vec2 PreferredSize(std::string_view text) const;
  Vec2 ContentSize() const override;
  /// In the rectangle less its margin. `PlainText` is what a player reads.
  const TextLayout& Layout() const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { ReportMissingGlyphs(); }
  void BuildMesh(CanvasMesh& mesh) const override;
  void ReportMissingGlyphs() const;
  void MarkLayoutChanged();

  template <class T>
  void Restyle(T& member, T value) {
    if (std::exchange(member, value) != value) MarkLayoutChanged();
  }

  std::string _text;
  mutable std::shared_ptr<Font> _font;
  TextStyle _style;
  Insets _margin;
  std::shared_ptr<TextMaterial> _material;
  std::optional<Color> _outlineColor;
  std::optional<double> _outlineWidth;
  std::optional<double> _dilation;

  mutable TextLayout _layout;
  /// The box that `_layout` is for; nothing when it is stale.
  mutable std::optional<Vec2> _layoutBox;
};

}  // namespace cindervale::engine
