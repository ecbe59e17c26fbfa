#pragma once

#include <string_view>

#include "backend/tables/extensions.h"

namespace cindervale::backend {

/// A table row, which fills itself from its cells by column name.
class DataModel {
 public:
  virtual ~DataModel() = default;

  DataModel& Append(std::string_view member, std::string_view cell) {
    ParseMember(member, cell);
    return *this;
  }

 protected:
  virtual void ParseMember(std::string_view /*member*/, std::string_view /*cell*/) {}
};

class AccountExpTable final : public DataModel {
 public:
  int Level = 0;
  int Exp = 0;

 protected:
  void ParseMember(std::string_view member, std::string_view cell) override {
    if (member == "Level") Level = Extensions::Int(cell);
    if (member == "Exp") Exp = Extensions::Int(cell);
  }
};

}  // namespace cindervale::backend
