#pragma once

#include <memory>
#include <vector>

#include "backend/layer.h"
#include "engine/scene/fields.h"

namespace cindervale::backend {

/// Colours for showing the server's tables: the resource "Database/ResourceList".
struct ResourceList {
  std::vector<Color> colorsOff;
  std::vector<Color> colorsOn;
  std::vector<Color> colorsBg;
  std::vector<Color> colorsGrade;

  void Describe(Fields& fields) {
    fields("colorsOff", colorsOff)("colorsOn", colorsOn)("colorsBg", colorsBg)("colorsGrade", colorsGrade);
  }

  /// Null while the resource is missing.
  static std::shared_ptr<const ResourceList> Instance() {
    if (!_loaded) _loaded = LoadDescribed<ResourceList>("Database/ResourceList");
    return _loaded;
  }

  static void Unload() { _loaded.reset(); }

 private:
  static inline std::shared_ptr<const ResourceList> _loaded;
};

}  // namespace cindervale::backend
