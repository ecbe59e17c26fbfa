/*
 * Keeps a picture as RGBA bytes in memory, read from its PNG as late as possible. LoadResource
 * takes only the size from the file, Pixels fills the buffer on first use, and ReleasePixels
 * empties it so that the next Pixels call decodes again. Write changes the buffer, which from then
 * on can't be released, and widens the range of rows that TakeChangedRows hands over and resets.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include <stb_image.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/picture_notes.h"

namespace cindervale::engine {
namespace {

constexpr int LargestSide = 8192;

bool IsUsableSize(int width, int height) {
  return width > 0 && height > 0 && width <= LargestSide && height <= LargestSide;
}

void ReportBroken(std::string_view path, const char* reason) {
  Log::Error(std::string(path) + ".png: the picture is broken (" + (reason ? reason : "unreadable") + ")");
}

// On failure `pixels` is left untouched, so it keeps the zeros that Pixels put there.
void Decode(const Texture& texture, std::span<std::uint8_t> pixels) {
  const std::string file = Resources::Locate(texture.Path(), ".png").value_or("");
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
      stbi_load(file.c_str(), &width, &height, &channels, STBI_rgb_alpha), &stbi_image_free);
  if (!rows) return ReportBroken(texture.Path(), stbi_failure_reason());
  // The buffer was sized from what LoadResource read earlier; a file replaced since then by a
  // larger picture would be copied past its end.
  if (width != texture.Width() || height != texture.Height()) return ReportBroken(texture.Path(), "its size changed");

  const std::size_t stride = static_cast<std::size_t>(width) * Texture::BytesPerPixel();
  // stb_image gives the top row first, so the rows are flipped: with a height of 4, row 0 here is
  // row 3 of the file.
  for (int y = 0; y < height; ++y) std::copy_n(rows.get() + (height - 1 - y) * stride, stride, &pixels[y * stride]);
}

}  // namespace

Texture::Texture(int width, int height, Sampling sampling) : _width(width), _height(height), _sampling(sampling) {
  if (!IsUsableSize(width, height)) throw ArgumentError("A texture cannot have that size.");
}

std::shared_ptr<Texture> Texture::LoadResource(std::string_view path) {
  const auto file = Resources::Locate(path, ".png");
  if (!file) return nullptr;

  int width = 0, height = 0, channels = 0;
  const bool readable = stbi_info(file->c_str(), &width, &height, &channels);
  if (!readable || !IsUsableSize(width, height)) {
    ReportBroken(path, readable ? "too large" : stbi_failure_reason());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(width, height, PictureNotes::For(path).sampling);
  texture->_path = path;
  return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixels(std::array{Color32{}});
    return texture;
  }();
  return white;
}

std::span<const std::uint8_t> Texture::Pixels() const {
  // Both sides are at least 1, so an empty buffer can only mean pixels not yet made or released.
  // After a failed decode the buffer is full of zeros, and the file isn't tried again until a
  // release.
  if (_pixels.empty()) {
    _pixels.resize(static_cast<std::size_t>(_width) * _height * BytesPerPixel());
    if (!_path.empty()) Decode(*this, _pixels);
  }
  return _pixels;
}

void Texture::ReleasePixels() const {
  // Assigning a new vector gives the memory back, where clear() would keep the capacity. Written
  // pixels stay, since the file doesn't have them.
  if (!_written) _pixels = std::vector<std::uint8_t>();
}

void Texture::Write(const PixelRect& area, std::span<const std::uint8_t> pixels) {
  // Comparing with `_width - area.x` can't overflow once x is known not to be negative, as `area.x
  // + area.width` could.
  const bool inside = area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
                      area.width <= _width - area.x && area.height <= _height - area.y;
  const std::size_t stride = static_cast<std::size_t>(area.width) * BytesPerPixel();
  if (!inside || pixels.size() != stride * area.height) throw ArgumentError("The pixels do not fit the texture.");
  // An area with no width or no height passes the check above and must not reach the indexing or
  // count as a change.
  if (pixels.empty()) return;

  // Fills the buffer first: the copy below indexes into it, and pixels outside the area must keep
  // the file's content.
  Pixels();
  for (int row = 0; row < area.height; ++row) {
    const std::size_t offset = (static_cast<std::size_t>(area.y + row) * _width + area.x) * BytesPerPixel();
    std::copy_n(&pixels[row * stride], stride, &_pixels[offset]);
  }
  // Equal ends mean that nothing is pending, so `first` is then replaced rather than compared with
  // its 0. Writing rows 10 to 14 gives [10, 15); writing rows 2 and 3 after that gives [2, 15),
  // which also takes in the unchanged rows between.
  auto& [first, end] = _changedRows;
  first = first == end ? area.y : std::min(first, area.y);
  end = std::max(end, area.y + area.height);
  _written = true;
  MarkChanged();
}

void Texture::SetPixels(std::span<const Color32> pixels) {
  Write({0, 0, _width, _height}, {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
}

std::array<int, 2> Texture::TakeChangedRows() const { return std::exchange(_changedRows, {}); }

}  // namespace cindervale::engine
