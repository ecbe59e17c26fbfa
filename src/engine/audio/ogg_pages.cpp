/*
 * Walks an Ogg file page by page, checking each page's length and checksum, and returns the
 * position stored in the page flagged as last.
 */
#include "engine/audio/ogg_pages.h"

#include <array>

#include "engine/core/errors.h"

namespace cindervale::engine {
namespace {

struct Field {
  std::size_t offset;
  std::size_t size;
};

// Offsets and sizes in bytes from the start of a page.
constexpr Field Flags{5, 1};
constexpr Field Position{6, 8};
constexpr Field Checksum{22, 4};
constexpr Field SegmentCount{26, 1};
constexpr std::size_t HeaderSize = 27;
constexpr std::uint64_t LastPageFlag = 4;

// Holds the checksum step for each byte value, so ChecksumOf advances a byte at a time instead of
// a bit.
constexpr auto ChecksumTable = [] {
  constexpr std::uint32_t Polynomial = 0x04C11DB7;
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t value = byte << 24;
    for (int bit = 0; bit < 8; ++bit) value = (value << 1) ^ (value >> 31 ? Polynomial : 0);
    table[byte] = value;
  }
  return table;
}();

std::uint64_t Read(std::string_view page, Field field) {
  std::uint64_t value = 0;
  // Goes from the last byte to the first because the fields are little-endian.
  for (std::size_t i = field.size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(page[field.offset + i]);
  return value;
}

/// A page's checksum is taken with its own field blank.
std::uint32_t ChecksumOf(std::string_view page) {
  // The length is given because a view made from the literal alone would end at its first zero
  // byte.
  constexpr std::string_view Blank("\0\0\0\0", Checksum.size);
  std::uint32_t sum = 0;
  for (const auto part : {page.substr(0, Checksum.offset), Blank, page.substr(Checksum.offset + Checksum.size)}) {
    for (const char byte : part) sum = (sum << 8) ^ ChecksumTable[(sum >> 24) ^ static_cast<std::uint8_t>(byte)];
  }
  return sum;
}

std::string_view Leading(std::string_view bytes, std::size_t size) {
  if (bytes.size() < size) throw FormatError("the file is cut short");
  return bytes.substr(0, size);
}

std::string_view FirstPage(std::string_view bytes) {
  std::size_t size = HeaderSize + Read(Leading(bytes, HeaderSize), SegmentCount);
  // Two segments of 255 and 10 make 27 + 2 + 265 = 294 bytes. The cast keeps lengths above 127
  // from turning negative where char is signed.
  for (const char segment : Leading(bytes, size).substr(HeaderSize)) size += static_cast<std::uint8_t>(segment);
  return Leading(bytes, size);
}

}  // namespace

std::int64_t CheckOggPages(std::string_view file) {
  if (!file.starts_with("OggS")) throw FormatError("it is not an Ogg file");
  while (true) {
    const std::string_view page = FirstPage(file);
    if (ChecksumOf(page) != Read(page, Checksum)) throw FormatError("the file is damaged");
    if (Read(page, Flags) & LastPageFlag) return static_cast<std::int64_t>(Read(page, Position));
    // Each page has at least a header, so the file shrinks every round; if no page is flagged
    // last, FirstPage throws once the bytes run out.
    file.remove_prefix(page.size());
  }
}

}  // namespace cindervale::engine
