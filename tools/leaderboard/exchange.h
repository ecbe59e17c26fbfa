#pragma once

#include <map>
#include <string>

namespace cindervale::fixture {

struct Request {
  std::string Method;
  /// The path and the query.
  std::string Target;
  std::map<std::string, std::string> Headers;
  std::string Body;

  /// "" when absent.
  std::string Header(const std::string& name) const { return Headers.contains(name) ? Headers.at(name) : ""; }
};

enum class Delivery { Whole, DroppedHalfway, Never };

struct Reply {
  int Status = 200;
  std::string Body{};
  Delivery How = Delivery::Whole;
  /// Sent as the Location header when not empty.
  std::string Location{};
};

}  // namespace cindervale::fixture
