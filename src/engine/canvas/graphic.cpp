/*
 * Marks the node changed for a new tint, and also resets the mesh key when the mesh itself is
 * outdated.
 */
#include "engine/canvas/graphic.h"

#include "engine/scene/fields.h"

namespace cindervale::engine {

void Graphic::SetTint(Color tint) {
  if (std::exchange(_tint, tint) != tint) GetNode().MarkChanged();
}

void Graphic::MarkMeshChanged() {
  _meshKey = {};
  GetNode().MarkChanged();
}

void Graphic::Describe(Fields& fields) { fields("color", _color)("hit", _hitTarget); }

}  // namespace cindervale::engine
