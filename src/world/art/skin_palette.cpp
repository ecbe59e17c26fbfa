/*
 * Maps any skin number to one of the fixed fur and sleeve pairs.
 */
#include "world/art/skin_palette.h"

#include <array>
#include <cstdlib>

namespace cindervale::world {
namespace {

struct Palette {
  std::uint32_t fur;
  std::uint32_t sleeve;
};

constexpr std::array<Palette, 12> Palettes{{
    {0xFFF0D2, 0x4B86B8},
    {0xAEB5BD, 0xE8E7DF},
    {0xF0A35C, 0xBD5144},
    {0xD8C095, 0x385C3B},
    {0x7E8794, 0x313E56},
    {0xEFE7DA, 0x8B633F},
    {0xE6B8C8, 0xF4D9E4},
    {0x82A8C8, 0x263E6A},
    {0xA87C5D, 0x7A513A},
    {0x836D9F, 0x52366B},
    {0xD8C85D, 0x9E842E},
    {0xC88E68, 0x334D57},
}};

// The remainder is taken before the absolute value, so even the lowest int is in range: it leaves
// -8 and picks row 8. Skin 13 and skin -1 both pick row 1. The size is cast to int to keep the
// remainder signed.
const Palette& PaletteOf(int skin) { return Palettes[std::abs(skin % static_cast<int>(Palettes.size()))]; }

}  // namespace

Color SkinFurColor(int skin) { return Color::Hex(PaletteOf(skin).fur); }
Color SkinSleeveColor(int skin) { return Color::Hex(PaletteOf(skin).sleeve); }

}  // namespace cindervale::world
