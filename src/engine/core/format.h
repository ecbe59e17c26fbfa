#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace cindervale::engine {

/// One argument of `Format`: a number, bool, char, enumeration (printed as its number), text, or an object with
/// `ToString()` or `ToString(pattern)`. Texts and objects are only referred to, so it must not outlive them.
class FormatArg {
 public:
  struct Object {
    const void* address;
    std::string (*print)(const void* address, std::string_view pattern);
  };
  using Value = std::variant<std::int64_t, std::uint64_t, float, double, std::string_view, Object>;

  template <class T>
  FormatArg(const T& value) : _value(Erase(value)) {}

  const Value& Get() const { return _value; }

 private:
  template <class T>
  static Value Erase(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      return std::string_view(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      return std::string_view(&value, 1);
    } else if constexpr (std::signed_integral<T> || std::is_enum_v<T>) {
      return static_cast<std::int64_t>(value);
    } else if constexpr (std::unsigned_integral<T>) {
      return static_cast<std::uint64_t>(value);
    } else if constexpr (std::floating_point<T>) {
      return value;
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      return std::string_view(value);
    } else {
      return Object{&value, &Print<T>};
    }
  }

  template <class T>
  static std::string Print(const void* address, [[maybe_unused]] std::string_view pattern) {
    const T& object = *static_cast<const T*>(address);
    if constexpr (requires { object.ToString(pattern); }) {
      return object.ToString(pattern);
    } else {
      return object.ToString();
    }
  }

  Value _value;
};

/// `Format` for an argument list that is built at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Fills "{index}" and "{index:pattern}" holes; "{{" and "}}" are braces. A hole that is malformed or names a missing
/// argument stays as it is written. The locale is ignored.
///
/// Number patterns are pictures ("0", "00", "0.##", "0.0#", "#,0") or a letter with a digit count: "N0" (grouped),
/// "F2", "D4", "X2"/"x2". They round to 15 significant digits and then half away from zero. Without a pattern, or with
/// "R", a floating-point number prints as the shortest text that reads back the same. Bools print as "True" and
/// "False".
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

/// One value by one pattern: `FormatValue(1.5, "0.##")`.
std::string FormatValue(const FormatArg& value, std::string_view pattern = {});

}  // namespace cindervale::engine
