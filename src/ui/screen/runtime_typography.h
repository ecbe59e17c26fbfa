#pragma once

#include <memory>
#include <string_view>

#include "engine/text/font.h"
#include "ui/screen/layer.h"

namespace cindervale::engine {
class Node;
}

namespace cindervale::ui {

/// The screen's own copy of the default font, which it may change without touching the shipped one.
/// All fonts share one atlas, so a text material needs no copy to be used with it.
class RuntimeTypography {
 public:
  /// A copy with the common glyphs already read; null for null.
  static std::shared_ptr<Font> CloneRuntimeUiFont(const std::shared_ptr<Font>& source);
  static std::shared_ptr<Font> LoadDefaultUiFont() { return CloneRuntimeUiFont(Font::Default()); }

  /// Makes the font, unless there is one.
  void Prepare();
  void ReleaseRuntimeTypography() { _font.reset(); }

  /// Null before `Prepare`.
  const std::shared_ptr<Font>& GetFont() const { return _font; }
  void AddRuntimeFontCharacters(std::string_view characters) const;
  /// `source`, or the font's own material when that is null.
  std::shared_ptr<TextMaterial> GetOrCreateSafeTextMaterial(std::shared_ptr<TextMaterial> source) const;
  /// Moves the canvas's texts that use the default font or the designer skin's look onto this font.
  void RebindAuthoredTypographyToSafeFont(Node& canvas) const;

 private:
  std::shared_ptr<Font> _font;
};

}  // namespace cindervale::ui
