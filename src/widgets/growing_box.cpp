#include "widgets/growing_box.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "engine/text/text_layout.h"

namespace cindervale::ui {
namespace {

/// Each try of a text too long for the screen is this much smaller than the one before.
constexpr double ShrinkStep = 0.94;
/// Where the shrinking gives up: no text that a screen can show needs less.
constexpr double SmallestScale = 0.05;
/// A box height that no label's lines reach, so that the layout reports the height they need.
constexpr double Unbounded = 1e7;

TextStyle Scaled(TextStyle style, double scale) {
  style.size *= scale;
  style.minSize *= scale;
  style.maxSize *= scale;
  return style;
}

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

}  // namespace

GrowingBox::GrowingBox(CanvasRect& frame, CanvasRect& box, std::vector<TextLabel*> labels,
                       std::vector<CanvasRect*> below, double margin)
    : _frame(frame),
      _frameSize(frame.Size()),
      _framePosition(frame.AnchoredPosition()),
      _box(box),
      _boxSpan(SpanOf(box)),
      _margin(margin) {
  for (TextLabel* label : labels) _lines.push_back({*label, SpanOf(label->GetRect()), label->Style()});
  for (CanvasRect* rect : below) _below.emplace_back(*rect, SpanOf(*rect));
}

void GrowingBox::Fit() {
  if (!_frame || !_box) return;
  const CanvasRect* parent = _frame->Parent();
  const double room = parent ? parent->Size().y - 2 * _margin : Unbounded;
  if (IsFittedTo(room)) return;
  _fittedTexts.clear();
  for (const Line& line : _lines) _fittedTexts.push_back(line.label ? line.label->Text() : std::string());
  _fittedRoom = room;

  const double most = std::max(0.0, room - _frameSize.y);
  std::vector<double> scales(_lines.size(), 1.0);
  std::vector<double> growth = Growth(scales);
  // Only the labels that want more room give up size for it: a short line beside a long one keeps its own.
  const std::vector<double> wanted = growth;
  for (double scale = ShrinkStep; Sum(growth) > most && scale > SmallestScale; scale *= ShrinkStep) {
    for (std::size_t i = 0; i < _lines.size(); ++i) scales[i] = wanted[i] > 0 ? scale : 1;
    growth = Growth(scales);
  }
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    if (_lines[i].label) _lines[i].label->SetStyle(Scaled(_lines[i].style, scales[i]));
  }
  Place(growth);
}

bool GrowingBox::IsFittedTo(double room) const {
  if (room != _fittedRoom || _fittedTexts.size() != _lines.size()) return false;
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    const TextLabel* label = _lines[i].label.Get();
    if ((label ? std::string_view(label->Text()) : std::string_view()) != _fittedTexts[i]) return false;
  }
  return true;
}

GrowingBox::Span GrowingBox::SpanOf(const CanvasRect& rect) {
  const double parentTop = rect.Parent()->LocalRect().max.y;
  const Rect own = rect.LocalRect();
  const double y = rect.GetNode().LocalPosition().y;
  return {parentTop - (own.max.y + y), parentTop - (own.min.y + y)};
}

void GrowingBox::PinUnderTop(CanvasRect& rect, Span span) {
  const Rect parent = rect.Parent()->LocalRect();
  const Rect own = rect.LocalRect();
  const double x = rect.GetNode().LocalPosition().x;
  const double minAnchor = rect.AnchorMin().x;
  const double maxAnchor = rect.AnchorMax().x;
  const double left = own.min.x + x - (parent.min.x + minAnchor * parent.Width());
  const double right = own.max.x + x - (parent.min.x + maxAnchor * parent.Width());
  rect.Pin({minAnchor, 1}, {maxAnchor, 1}, {left, -span.bottom}, {right, -span.top});
}

std::vector<double> GrowingBox::Growth(const std::vector<double>& scales) const {
  std::vector<double> growth;
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    const Line& line = _lines[i];
    const TextLabel* label = line.label.Get();
    if (!label || !label->GetFont()) {
      growth.push_back(0);
      continue;
    }
    const Vec2 margin = label->Margin().Total();
    const Vec2 box(label->GetRect().Size().x - margin.x, Unbounded);
    const double needed = LayOutText(label->Text(), *label->GetFont(), Scaled(line.style, scales[i]), box).size.y;
    growth.push_back(std::max(0.0, needed + margin.y - (line.span.bottom - line.span.top)));
  }
  return growth;
}

void GrowingBox::Place(const std::vector<double>& growth) const {
  const double total = Sum(growth);
  PinUnderTop(*_box, {_boxSpan.top, _boxSpan.bottom + total});
  double above = 0;
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    if (const Line& line = _lines[i]; line.label) {
      PinUnderTop(line.label->GetRect(), {line.span.top + above, line.span.bottom + above + growth[i]});
    }
    above += growth[i];
  }
  for (const auto& [rect, span] : _below) {
    if (rect) PinUnderTop(*rect, {span.top + total, span.bottom + total});
  }
  _frame->SetSize({_frameSize.x, _frameSize.y + total});
  // The pivot stays where it is, so the frame keeps its middle by moving half its growth the other way.
  _frame->SetAnchoredPosition(_framePosition + Vec2(0, total * (_frame->Pivot().y - 0.5)));
}

}  // namespace cindervale::ui
