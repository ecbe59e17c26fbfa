#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"
#include "engine/render/gpu_resource.h"

namespace cindervale::engine {

enum class TextureFilter : int { Point, Linear };
enum class TextureWrap : int { Clamp, Repeat };

struct Sampling {
  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::Clamp;
  bool mipmaps = false;

  bool operator==(const Sampling&) const = default;
};

/// Whole pixels, from the bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// A picture. Rows run from the bottom up, so v = 0 is the bottom edge. Alpha is straight here; shaders see it
/// premultiplied, which keeps filtered edges clean.
class Texture final : public GpuResource {
 public:
  static constexpr int BytesPerPixel() { return sizeof(Color32); }

  /// All zero.
  Texture(int width, int height, Sampling sampling = {});

  /// A PNG, sampled as its folder's "sprites.json" says. Only its size is read until the pixels are asked for.
  static std::shared_ptr<Texture> LoadResource(std::string_view path);
  static const std::shared_ptr<Texture>& White();

  /// The resource path; empty for a texture made in code.
  const std::string& Path() const { return _path; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  const Sampling& GetSampling() const { return _sampling; }
  void SetSampling(const Sampling& sampling) { _sampling = sampling; }

  /// Decodes the file if need be. A file that turns out broken is logged and reads as clear.
  std::span<const std::uint8_t> Pixels() const;
  /// Frees the memory of an unchanged file's pixels, which can be decoded again.
  void ReleasePixels() const;

  /// `pixels` are tightly packed rows of RGBA bytes. Throws `ArgumentError` if they do not fit.
  void Write(const PixelRect& area, std::span<const std::uint8_t> pixels);
  /// The whole of it.
  void SetPixels(std::span<const Color32> pixels);

  /// For the device: the rows written since it last asked, as [first, end).
  std::array<int, 2> TakeChangedRows() const;

 private:
  std::string _path;
  int _width;
  int _height;
  Sampling _sampling;
  bool _written = false;
  mutable std::vector<std::uint8_t> _pixels;
  mutable std::array<int, 2> _changedRows{};
};

}  // namespace cindervale::engine
