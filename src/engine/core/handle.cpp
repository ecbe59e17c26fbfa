#include "engine/core/handle.h"

#include <deque>
#include <vector>

#include "engine/core/errors.h"

namespace cindervale::engine {
namespace {

struct Cells {
  std::deque<ObjectId> all;
  std::vector<ObjectId*> free;
  ObjectId lastId = 0;
};

Cells& AllCells() {
  // Never freed: a static handle may be read while the process ends.
  static auto* cells = new Cells;
  return *cells;
}

}  // namespace

Object::Object() {
  Cells& cells = AllCells();
  if (cells.free.empty()) cells.free.push_back(&cells.all.emplace_back());
  _cell = cells.free.back();
  cells.free.pop_back();
  *_cell = ++cells.lastId;
}

Object::~Object() {
  *_cell = 0;
  AllCells().free.push_back(_cell);
}

void ThrowEmptyHandle() { throw InvalidOperationError("An object was used that is missing or has been destroyed."); }

}  // namespace cindervale::engine
