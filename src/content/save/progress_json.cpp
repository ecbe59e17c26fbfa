/*
 * Converts a progress record to indented JSON text and back by walking its member list, so that
 * neither direction names a stored member itself. The type of a value picks its conversion:
 * records become objects, lists become arrays, and the rest is stored as a plain value. Reading
 * starts from a newly constructed record and overwrites what the document supplies. It does not
 * check ranges or relations between members, which is left to normalisation.
 */
#include "content/save/progress_json.h"

#include <ranges>

#include <nlohmann/json.hpp>

#include "content/save/progress_members.h"
#include "engine/core/json.h"

namespace cindervale::content {
namespace {

constexpr int Indent = 4;

// A string is a range too; without the exclusion it would be written as an array of characters.
template <class T>
concept List = std::ranges::range<T> && !std::same_as<T, std::string>;

template <class T>
Json ToJson(const T& value) {
  if constexpr (HasMemberList<T>) {
    Json object = Json::object();
    VisitMembers<T>([&](const char* name, auto member) { object[name] = ToJson(value.*member); });
    return object;
  } else if constexpr (List<T>) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(ToJson(item));
    return array;
  } else {
    return value;
  }
}

void Read(const JsonReader& json, bool& value) { value = json.Bool(); }
void Read(const JsonReader& json, int& value) { value = json.Int(); }
void Read(const JsonReader& json, std::int64_t& value) { value = json.Int64(); }
void Read(const JsonReader& json, double& value) { value = json.Double(); }
void Read(const JsonReader& json, std::string& value) { value = json.String(); }

template <NamedEnum E>
void Read(const JsonReader& json, E& value) {
  // The cast takes any number, even one that no enumerator has, so a weapon's kind and grade are
  // unreliable until the record is normalised.
  value = static_cast<E>(json.Int());
}

/// A list of another length is cut, or leaves the remaining places as they were.
template <std::size_t Length>
void Read(const JsonReader& json, std::array<int, Length>& places) {
  const std::vector<JsonReader> items = json.Items();
  for (std::size_t i = 0; i < std::min(Length, items.size()); ++i) Read(items[i], places[i]);
}

// Records and lists read each other: a record may hold a list whose items are records.
template <HasMemberList T>
void Read(const JsonReader& json, T& record);

template <class T>
void Read(const JsonReader& json, std::vector<T>& list) {
  // The stored list replaces the current one and is not appended to it.
  list.clear();
  for (const JsonReader& item : json.Items()) {
    // Numbers are known by their place, so one cannot be left out.
    if (!item.IsNull() || std::is_arithmetic_v<T>) Read(item, list.emplace_back());
  }
}

template <HasMemberList T>
void Read(const JsonReader& json, T& record) {
  VisitMembers<T>([&](const char* name, auto member) {
    const std::optional<JsonReader> stored = json.Find(name);
    if (stored && !stored->IsNull()) Read(*stored, record.*member);
  });
}

}  // namespace

std::string WriteProgressJson(const PlayerProgress& progress) { return WriteJson(ToJson(progress), Indent); }

std::optional<PlayerProgress> ReadProgressJson(std::string_view text) {
  const Json document = ParseJson(text);
  if (document.is_null()) return std::nullopt;
  PlayerProgress progress;
  Read(JsonReader(document, "PlayerProgress"), progress);
  return progress;
}

}  // namespace cindervale::content
