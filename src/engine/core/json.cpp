/*
 * Reads and writes JSON documents and gives checked access to their values. ParseJson first scans
 * the nesting depth, then lets the library's parser send its events to DocumentBuilder, which
 * fills the document in place; library errors leave as FormatError. JsonReader is a pointer into a
 * document together with the path that led there. Its accessors check the kind of value before
 * they read it, and Fail puts the path before the reason. A reader does not own the document,
 * which must outlive it.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace cindervale::engine {
namespace {

constexpr int MaxNesting = 128;

/// Copying and writing a document recurse, so one that is deep enough to exhaust the stack must never be built.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && depth <= MaxNesting; ++i) {
    const char c = text[i];
    // Skips the escaped character, so that \" does not end the string. Brackets inside strings do
    // not count.
    if (quoted && c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > MaxNesting;
}

/// Builds the document as the library's own builder would, but finds a repeated member through an index rather than by
/// walking the object, which made a large object cost the square of its size.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(Json& root) : _root(root) {}

  // The handlers return true to let the parser go on; an error leaves by exception instead.
  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(std::move(value)); }

  bool start_object(std::size_t /*size*/) {
    // The empty container is put into its parent first and then filled there. Its address stays
    // good because new values go to the innermost open container, so the parent cannot grow
    // meanwhile.
    _open.push_back({Place(Json::object())});
    return true;
  }
  bool key(std::string& name) {
    // Remembers the slot for the value that follows, which Place uses before another key can
    // arrive.
    _member = &_open.back().Member(std::move(name));
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t /*size*/) {
    _open.push_back({Place(Json::array())});
    return true;
  }
  bool end_array() { return Close(); }

  template <class Exception>
  [[noreturn]] bool parse_error(std::size_t /*byte*/, const std::string& /*token*/, const Exception& error) {
    // Throws by the static type the parser passed, so the handlers in ParseJson can tell a syntax
    // error from a number out of range.
    throw error;
  }

 private:
  /// An object or array being filled.
  struct Open {
    /// Objects this small are searched member by member, which is quicker than indexing them.
    static constexpr std::size_t SmallObject = 16;

    Json* value;
    // Positions rather than pointers, since the members move when their vector grows. Empty until
    // the object reaches SmallObject members.
    std::unordered_map<std::string, std::size_t> indexes;

    /// A repeated name keeps its first place and takes the last value.
    Json& Member(std::string name) {
      // Works on the container beneath the map, whose emplace_back does not search for the name.
      auto& members = static_cast<Json::object_t::Container&>(value->get_ref<Json::object_t&>());
      if (members.size() < SmallObject) {
        const auto found = std::ranges::find(
            members, name, [](const auto& member) -> const auto& { return member.first; });
        if (found != members.end()) return found->second;
      } else {
        if (indexes.empty()) {
          for (std::size_t i = 0; i < members.size(); ++i) indexes.emplace(members[i].first, i);
        }
        // A new name is entered with the position it is about to take, which keeps the index in
        // step with the members. In a large object, a repeated name yields its old position and
        // the slot is reused.
        const auto [found, added] = indexes.try_emplace(name, members.size());
        if (!added) return members[found->second].second;
      }
      // The null holds the place until the value arrives.
      return members.emplace_back(std::move(name), nullptr).second;
    }
  };

  template <class Value>
  bool Add(Value&& value) {
    Place(std::forward<Value>(value));
    return true;
  }

  template <class Value>
  Json* Place(Value&& value) {
    // With nothing open, the value is the document itself.
    if (_open.empty()) {
      _root = Json(std::forward<Value>(value));
      return &_root;
    }
    Json& parent = *_open.back().value;
    if (parent.is_array()) return &parent.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
    *_member = Json(std::forward<Value>(value));
    return _member;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Json& _root;
  std::vector<Open> _open;
  Json* _member = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text) {
  if (IsNestedTooDeeply(text)) throw FormatError("The JSON is nested too deeply.");
  try {
    Json document;
    DocumentBuilder builder(document);
    Json::sax_parse(text, &builder);
    return document;
  } catch (const Json::parse_error& error) {
    const auto line = 1 + std::ranges::count(text.substr(0, error.byte), '\n');
    throw FormatError("The JSON is malformed at byte " + std::to_string(error.byte) + ", line " + std::to_string(line) +
                      ".");
  } catch (const Json::out_of_range&) {
    throw FormatError("The JSON holds a number that is out of range.");
  }
}

// Does not look for the name, so the caller must know that it is new; a repeated one would be
// stored twice.
void AddNewMember(Json& object, std::string name, Json value) {
  auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
  members.emplace_back(std::move(name), std::move(value));
}

std::string WriteJson(const Json& value, int indent) {
  // Invalid UTF-8 is written as the replacement character instead of throwing, and other non-ASCII
  // text is kept as it is. A negative indent gives a single line.
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool JsonReader::IsNull() const { return _value->is_null(); }
bool JsonReader::IsNumber() const { return _value->is_number(); }
bool JsonReader::IsString() const { return _value->is_string(); }
bool JsonReader::IsArray() const { return _value->is_array(); }
bool JsonReader::IsObject() const { return _value->is_object(); }

bool JsonReader::Bool() const {
  if (!_value->is_boolean()) Fail("expected true or false");
  return _value->get<bool>();
}

int JsonReader::Int() const {
  const std::int64_t value = Int64();
  if (!std::in_range<int>(value)) Fail("the number is out of range");
  return static_cast<int>(value);
}

std::int64_t JsonReader::Int64() const {
  // A number written as 1.0 is held as floating point and refused here, though Double takes whole
  // numbers as well.
  if (!_value->is_number_integer()) Fail("expected a whole number");
  // Values above the signed maximum are held as unsigned, and reading them as signed would wrap to
  // a negative number.
  if (_value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>())) {
    Fail("the number is out of range");
  }
  return _value->get<std::int64_t>();
}

double JsonReader::Double() const {
  if (!IsNumber()) Fail("expected a number");
  return _value->get<double>();
}

const std::string& JsonReader::String() const {
  if (!IsString()) Fail("expected a text");
  return _value->get_ref<const std::string&>();
}

std::vector<JsonReader> JsonReader::Items() const {
  if (!IsArray()) Fail("expected a list");
  std::vector<JsonReader> items;
  items.reserve(_value->size());
  // The size before the push is the item's index, so the first step is "[0]".
  for (const Json& item : *_value) items.push_back(Inner(item, "[" + std::to_string(items.size()) + "]"));
  return items;
}

std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string_view, JsonReader>> members;
  members.reserve(_value->size());
  for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
    // The names are views into the document and last no longer than it does.
    members.emplace_back(name, Inner(value, "." + name));
  }
  return members;
}

std::optional<JsonReader> JsonReader::Find(std::string_view member) const {
  if (!IsObject()) Fail("expected an object");
  // A member whose value is null counts as found; nothing is returned for an absent name alone.
  const auto found = _value->find(member);
  if (found == _value->end()) return std::nullopt;
  return Inner(*found, "." + std::string(member));
}

JsonReader JsonReader::operator[](std::string_view member) const {
  auto found = Find(member);
  if (!found) Fail("the member \"" + std::string(member) + "\" is missing");
  return *std::move(found);
}

void JsonReader::Fail(std::string_view reason) const { throw FormatError(_place + ": " + std::string(reason)); }

// Copies the reader but not the value, and lengthens the path: the steps ".items", "[2]" and
// ".name" end up in a message as ".items[2].name".
JsonReader JsonReader::Inner(const Json& value, std::string_view step) const {
  JsonReader inner = *this;
  inner._value = &value;
  inner._place += step;
  return inner;
}

}  // namespace cindervale::engine
