/*
 * Finds the layout and sampling notes of one picture. `For` splits the path into folder and stem,
 * gets the folder's notes through `Resources`, and looks the stem up in them. Loading reads the
 * folder's defaults first and lays each picture's own entry over a copy of them.
 */
#include "engine/render/picture_notes.h"

#include <array>
#include <map>

#include "engine/core/enum_names.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

static std::span<const std::string_view> EnumNames(TextureFilter) {
  static constexpr std::array<std::string_view, 2> Names{"point", "linear"};
  static_assert(NamesMatchEnum<TextureFilter>(Names, NameSpelling::Loose));
  return Names;
}

static std::span<const std::string_view> EnumNames(TextureWrap) {
  static constexpr std::array<std::string_view, 2> Names{"clamp", "repeat"};
  static_assert(NamesMatchEnum<TextureWrap>(Names, NameSpelling::Loose));
  return Names;
}

namespace {

constexpr std::string_view DefaultEntry = "default";

PictureNotes ReadOver(PictureNotes notes, const JsonReader& json) {
  Fields fields;
  fields("pivot", notes.layout.pivot)("pixelsPerUnit", notes.layout.pixelsPerUnit)("border", notes.layout.border);
  fields("filter", notes.sampling.filter)("wrap", notes.sampling.wrap).Read(json);
  // Negated so that NaN fails too; sprites divide by this number.
  if (!(notes.layout.pixelsPerUnit > 0)) json.Fail("pixelsPerUnit must be above 0");
  return notes;
}

struct FolderNotes {
  // Returns a folder even if nothing was read, and it then holds the built-in defaults.
  static std::shared_ptr<FolderNotes> LoadResource(std::string_view path) {
    auto folder = std::make_shared<FolderNotes>();
    Resources::ReadJson(path, [&](const JsonReader& json) {
      // Must come before the loop, because the entries start as copies of these defaults.
      if (const auto defaults = json.Find(DefaultEntry)) folder->defaults = ReadOver({}, *defaults);
      for (const auto& [stem, entry] : json.Members())
        folder->pictures.emplace(stem, ReadOver(folder->defaults, entry));
    });
    return folder;
  }

  PictureNotes defaults;
  std::map<std::string, PictureNotes, std::less<>> pictures;
};

}  // namespace

// Without a slash, `rfind` gives npos, which wraps to 0 when 1 is added, so the whole path is the
// stem.
std::string_view ResourceStem(std::string_view path) { return path.substr(path.rfind('/') + 1); }

PictureNotes PictureNotes::For(std::string_view path) {
  const std::string_view stem = ResourceStem(path);
  // For "Art/Hero/idle" the stem is "idle" and the resource is "Art/Hero/sprites".
  const auto folder = Resources::Find<FolderNotes>(std::string(path.substr(0, path.size() - stem.size())) + "sprites");
  const auto entry = folder->pictures.find(stem);
  PictureNotes notes = entry == folder->pictures.end() ? folder->defaults : entry->second;
  notes.sampling.mipmaps = notes.sampling.filter == TextureFilter::Linear;
  return notes;
}

}  // namespace cindervale::engine
