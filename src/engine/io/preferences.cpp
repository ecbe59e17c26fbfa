/*
 * Keeps settings in one in-memory map behind static methods, and saves it as a JSON file. `Open`
 * fills the map and remembers the path, the setters and `DeleteKey` mark it dirty, and `Flush`
 * writes the whole map back. While the path is empty, `Flush` writes nothing and still returns
 * true. The store has no lock, so calls must stay on one thread.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/data_folder.h"

namespace cindervale::engine {
namespace {

constexpr std::string_view FileName = "preferences.json";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// `Close` assigns a fresh one, so the defaults here are the closed state.
struct Store {
  Values values;
  /// Empty while the values live in memory only.
  std::string path;
  bool dirty = false;
};

Store store;

// The spelling of a number decides its type: 3 is read as an int, 3.0 as a float.
Value ReadValue(const JsonReader& json) {
  if (json.IsString()) return json.String();
  if (!json.Value().is_number_float()) return json.Int();
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the range is
  // checked before the cast.
  if (std::abs(json.Double()) > std::numeric_limits<float>::max()) json.Fail("is out of range");
  return static_cast<float>(json.Double());
}

// Fills a map of its own, so that a throw halfway leaves the store without a partial load.
Values ReadValues(const std::string& path) {
  const Json document = ParseJson(FileSystem::Current().Read(path));
  Values values;
  for (const auto& [key, json] : JsonReader(document, path).Members()) values.emplace(key, ReadValue(json));
  return values;
}

// True when the damaged file has left the path, so that a new one may be written there; false when
// it still stands there.
bool SetAside(const std::string& path, std::string_view reason) {
  try {
    const std::string copy = FileSystem::Current().SetAside(path, "damaged");
    Log::Warning(Format("The preferences could not be read ({0}). They are kept as {1}.", reason, copy));
    return true;
  } catch (const FileError& error) {
    Log::Warning(Format("The preferences could not be read ({0}) and will not be saved: {1}", reason, error.what()));
    return false;
  }
}

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = store.values.find(key);
  // `get_if` gives null for another type and converts nothing: an int 3 read as a float gives the
  // fallback.
  const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
  const auto [entry, added] = store.values.try_emplace(std::string(key), value);
  // Must run before the assignment below, while an existing entry still holds its old value.
  // Setting an equal value again leaves the store clean, but a float 1 over an int 1 counts as a
  // change.
  store.dirty |= added || entry->second != value;
  entry->second = value;
}

}  // namespace

void Preferences::Open() {
  Close();
  const std::string path = DataFolder::PathOf(FileName);
  try {
    if (FileSystem::Current().Exists(path)) store.values = ReadValues(path);
  } catch (const std::runtime_error& error) {
    // Returning here leaves `store.path` empty, so no flush can overwrite the file that could not
    // be moved. The settings then last only until `Close`.
    if (!SetAside(path, error.what())) return;
  }
  store.path = path;
}

void Preferences::Close() { store = {}; }

bool Preferences::Flush() {
  if (!store.dirty || store.path.empty()) return true;
  Json document = Json::object();
  for (const auto& entry : store.values) {
    // A float stays a floating-point number in `Json` even when it is whole, which is the
    // distinction `ReadValue` goes by.
    AddNewMember(document, entry.first, std::visit([](const auto& value) { return Json(value); }, entry.second));
  }
  try {
    FileSystem::Current().CreateFolder(ParentPath(store.path));
    FileSystem::Current().WriteAtomically(store.path, WriteJson(document, 2) + "\n");
  } catch (const FileError& error) {
    Log::Error(Format("The preferences could not be saved: {0}", error.what()));
    return false;
  }
  store.dirty = false;
  return true;
}

bool Preferences::HasKey(std::string_view key) { return store.values.contains(key); }

// `erase` returns how many entries went, so deleting an absent key causes no write.
void Preferences::DeleteKey(std::string_view key) { store.dirty |= store.values.erase(std::string(key)) > 0; }

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  // The fallback becomes a `std::string` because `Get` looks for its own type among the
  // alternatives of `Value`, and a view is not one.
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

// JSON has no number for infinity or NaN. A NaN also differs from itself, so storing one would
// mark the store dirty on each set.
void Preferences::SetFloat(std::string_view key, float value) { Set(key, std::isfinite(value) ? value : 0.0f); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

}  // namespace cindervale::engine
