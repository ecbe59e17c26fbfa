#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/canvas/canvas_rect.h"

namespace cindervale::engine {

/// Distances inward from the four edges. In data files: [left, bottom, right, top], or one number for all.
struct Insets {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  Vec2 Total() const { return {left + right, bottom + top}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
  bool operator==(const Insets&) const = default;
};

class JsonReader;
void ReadField(const JsonReader& json, Insets& insets);

/// A component that knows how large it would like its rectangle to be.
class SizedContent {
 public:
  /// The height is the one it needs at the rectangle's present width.
  virtual Vec2 ContentSize() const = 0;

 protected:
  ~SizedContent() = default;
};

/// Sets rectangles at the end of a frame in which something on or beneath its node changed (or in `Canvases::LayOut`).
class LayoutRule : public Widget {
 public:
  virtual void Apply() = 0;
};

/// Places the active children in rows of equal cells, from the top left.
class GridLayout final : public LayoutRule, public SizedContent {
 public:
  struct Settings {
    Vec2 cell{100, 100};
    Vec2 spacing{0, 0};
    int columns = 1;
    Insets padding{};
  };

  void Configure(const Settings& settings);

  Vec2 ContentSize() const override;
  void Apply() override;
  void Describe(Fields& fields) override;

 private:
  Settings _settings;
};

/// Gives the rectangle the size that the grid or text on its node would like. At first it fits only the height.
class SizeFitter final : public LayoutRule {
 public:
  void Apply() override;
  void Describe(Fields& fields) override;

 private:
  bool _fitWidth = false;
  bool _fitHeight = true;
};

enum class AspectFit : int { Inside, Envelop };
std::span<const std::string_view> EnumNames(AspectFit);

/// Centres the rectangle on its parent's at a fixed ratio of width to height.
class AspectFitter final : public LayoutRule {
 public:
  void Configure(AspectFit fit, double ratio);

  void Apply() override;
  void Describe(Fields& fields) override;

 private:
  AspectFit _fit = AspectFit::Envelop;
  double _ratio = 1;
};

}  // namespace cindervale::engine
