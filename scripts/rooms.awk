# Runs after layers.awk on the same lines, and fails on an include that goes against the rooms of a layer.
#
# A room is a folder directly inside a layer. The files at the layer's top are its face: they gather the rooms for the
# layers above and rank above every room, so a room never includes them (layer.h, the layer's namespace, is below
# everything). The rooms' shared vocabulary lives in the lowest room. Each layer with rooms lists them low to high, "<"
# between ranks and a space between rooms of one rank. A room may include the rooms below it; rooms of one rank may
# include each other one way only. A room's headers at its top are its public ones, and a subfolder of a room holds its
# internals, which no file outside the room may include; the room's own tests, under the same folders in tests/, may.
# A new room must be added to its layer's order here and to the README.md of the layer.
BEGIN {
  rooms["engine"] = "core < io net input < scene < render text audio < canvas"
  rooms["content"] = "shared < tables save < localization"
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

# Sets room and inside for a path below a layer's folder ("layer/..."): the room's folder, the layer itself for its face,
# or "" for layer.h and in a layer without rooms; and whether the file lies in a subfolder of the room.
function place(path,    steps, depth) {
  room = inside = ""
  depth = split(path, steps, "/")
  if (!(steps[1] in rooms) || steps[depth] == "layer.h" && depth == 2) return
  if (depth == 2) {
    room = steps[1]
    return
  }
  room = steps[1] "/" steps[2]
  inside = depth > 3
  if (!(room in rank_of)) refuse(room " is in no order of rooms (scripts/rooms.awk)")
}

target ~ /^src\// {
  # A test stands in the room whose folders it mirrors.
  if ($1 ~ /^(src|tests)\//) place(substr($1, index($1, "/") + 1))
  else room = ""
  from = room
  place(substr(target, 5))
  if (room == "" || room == from) next
  if (inside) refuse(included " is inside " room "; include the headers at its top")
  if ($1 !~ /^src\// || from == "" || part_of($1) != part_of(target)) next

  if (from !~ /\//) next
  if (room !~ /\//) refuse(from " is a room of " room " and may not include its face, " included)
  else {
    if (rank_of[room] > rank_of[from]) refuse(from " is below " room " and may not include " included)
    if (rank_of[room] == rank_of[from]) {
      uses[from " " room] = 1
      if ((room " " from) in uses) refuse(from " and " room " include each other")
    }
  }
}
