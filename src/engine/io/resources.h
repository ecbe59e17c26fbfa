#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/json.h"

namespace cindervale::engine {

/// The files the game ships with, named by their path under the asset folder without the extension.
///
/// A resource type has `static std::shared_ptr<T> LoadResource(std::string_view path)`, which answers null when the
/// file is absent. For a plain JSON record that is one line: `return LoadDescribed<T>(path);`
/// ("engine/scene/fields.h").
class Resources {
 public:
  /// Loaded once and then shared; null when absent, which is an ordinary answer.
  template <class T>
  static std::shared_ptr<T> Find(std::string_view path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, &LoadErased<T>, false));
  }

  /// As `Find`, for what ought to be there: absence is logged as missing, once.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, &LoadErased<T>, true));
  }

  /// Makes the path answer with this resource from now on; null makes it absent.
  template <class T>
  static void Provide(std::string_view path, std::shared_ptr<T> resource) {
    Store(typeid(T), path, std::move(resource));
  }

  /// Where the file lies, in the first root that has it. The extension includes its dot.
  static std::optional<std::string> Locate(std::string_view path, std::string_view extension);
  /// From the first root where anything stands at the name. What is no regular file there, such as a pipe or a link to
  /// a device, is refused at once and logged as an error, never passed over for a later root's file: null, as for none.
  static std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension);
  /// A ".csv", ".txt" or ".json" file, without its byte-order mark.
  static std::optional<std::string> ReadText(std::string_view path);
  /// Hands a ".json" file to `read`; false when there is none. A malformed one throws `FormatError` with its path.
  static bool ReadJson(std::string_view path, const std::function<void(const JsonReader&)>& read);
  /// The resource paths of the files directly in a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);

  /// Where the running program's assets are: see `ShippedRootFor`.
  static std::string ShippedRoot();
  /// The shipped assets of a program in this folder: "assets" beside it, as in a build folder, or else where an
  /// installation puts them relative to the program, whichever exists. The first when neither does.
  static std::string ShippedRootFor(const std::string& programFolder);
  /// Forgets everything loaded. Earlier roots override later ones.
  static void Reset(std::vector<std::string> roots);

 private:
  using Loader = std::shared_ptr<void> (*)(std::string_view);

  template <class T>
  static std::shared_ptr<void> LoadErased(std::string_view path) {
    return T::LoadResource(path);
  }

  static std::shared_ptr<void> Fetch(const std::type_info& type, std::string_view path, Loader load, bool expected);
  static void Store(const std::type_info& type, std::string_view path, std::shared_ptr<void> resource);
};

}  // namespace cindervale::engine
