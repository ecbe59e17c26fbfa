# Runs after layers.awk on the same lines, and fails on an include that goes against the rooms of a layer.
#
# A room is a folder directly inside a layer; files at the layer's top are its face and belong to no room. Each layer
# with rooms lists them low to high, "<" between ranks and a space between rooms of one rank. A room may include the
# rooms below it; rooms of one rank may include each other one way only. A room's headers at its top are its public
# ones, and a subfolder of a room holds its internals, which no file outside the room may include. A new room must be
# added to its layer's order here and to the README.md of the layer.
BEGIN {
  rooms["engine"] = "core < io net input < scene < render text audio < canvas"
  rooms["content"] = "tables save < localization"
  rooms["world"] = "audio art < scenery < atmosphere < effects < battle_view < enemies < projectiles"
  rooms["ui"] = "screen < popups < shell"
  rooms["session"] = "core < record play_games < aim < view < combat < rounds < economy < calendar < collections < modes < setup"
  rooms["publisher"] = "services < sdk"
  rooms["backend"] = "shared < tables services < client"
  rooms["platform"] = "net < audio gl backend publisher"
  for (layer in rooms) {
    ranks = split(rooms[layer], rank, " < ")
    for (r = 1; r <= ranks; ++r) {
      count = split(rank[r], names, " ")
      for (n = 1; n <= count; ++n) rank_of[layer "/" names[n]] = r
    }
  }
}

# Sets room and inside for a path under src/: the room's folder ("" for a face or a layer without rooms), and whether the
# file lies in a subfolder of the room.
function place(path,    layer, rest, steps) {
  layer = layer_of(path)
  room = inside = ""
  if (!(layer in rooms)) return
  rest = substr(path, length(layer) + 2)
  if (split(rest, steps, "/") < 2) return
  room = layer "/" steps[1]
  inside = split(rest, steps, "/") > 2
  if (!(room in rank_of)) refuse(room " is in no order of rooms (scripts/rooms.awk)")
}

/#include "/ {
  place(substr($1, 5))
  from = room
  split($3, quoted, "\"")
  place(quoted[2])
  if (room == "" || room == from) next
  if (inside) refuse(quoted[2] " is inside " room "; include the headers at its top")
  if (from == "" || layer_of(from) != layer_of(room)) next

  if (rank_of[room] > rank_of[from]) refuse(from " is below " room " and may not include " quoted[2])
  if (rank_of[room] == rank_of[from]) {
    uses[from " " room] = 1
    if ((room " " from) in uses) refuse(from " and " room " include each other")
  }
}
