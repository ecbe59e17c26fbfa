# Reads the project's files, one path a line, and then "file:line:#include ..." lines of src, tests, tools and bench. Fails
# on an include that goes against the layers. An include counts wherever it resolves, quoted or angled: beside the file
# for quotes, then under src/, tools/ and tests/ (the include paths). What resolves nowhere is a library's.
BEGIN {
  FS = ":"
  order = "engine content widgets world ports session ui publisher backend platform app"
  may["engine"] = ""
  may["content"] = "engine"
  may["widgets"] = "engine content"
  may["world"] = "engine content widgets"
  may["ports"] = "engine content"
  may["session"] = "engine content world ports"
  may["ui"] = "engine content widgets world ports session"
  may["publisher"] = "engine content ports"
  may["backend"] = "engine ports"
  may["platform"] = "engine ports publisher backend"
  may["app"] = "engine content widgets world ports session ui publisher backend platform"

  # The programs beside the game stand above the layers they link. The tests of a layer use that layer, what it may
  # use and the fixtures; the playtests and the fixtures may use everything.
  may["tools/playtest"] = order
  may["tools/leaderboard"] = "engine ports backend"
  may["bench"] = order " tools/playtest"
  may["tests/support"] = order " tools/playtest tools/leaderboard"
  may["tests/playtest"] = may["tests/support"] " tests/support"
  count = split(order, layer_names, " ")
  for (n = 1; n <= count; ++n) may["tests/" layer_names[n]] = layer_names[n] " " may[layer_names[n]] " tests/support"
  may["tests/backend"] = may["tests/backend"] " platform tools/leaderboard"
  may["tests/ui"] = may["tests/ui"] " tools/playtest tools/leaderboard"
}

function refuse(reason) {
  print $1 ":" $2 ": " reason
  failed = 1
}

# The layer of a path under src/, or the program or test folder of a path beside it.
function part_of(file,    steps) {
  split(file, steps, "/")
  if (steps[1] == "src") return steps[2]
  if (steps[1] == "bench") return "bench"
  return steps[1] "/" steps[2]
}

# Sets included (the name between the marks) and returns the project file it resolves to, or "".
function resolve(file, line,    folder) {
  included = line
  sub(/^#include[ \t]*["<]/, "", included)
  sub(/[">].*$/, "", included)
  folder = file
  sub(/[^\/]*$/, "", folder)
  if (line ~ /^#include[ \t]*"/ && (folder included) in known) return folder included
  if (("src/" included) in known) return "src/" included
  if (("tools/" included) in known) return "tools/" included
  if (("tests/" included) in known) return "tests/" included
  return ""
}

FNR == NR {
  known[$0] = 1
  next
}

{
  from = part_of($1)
  target = resolve($1, $3)
  if (!(from in may)) refuse(from " is in no list of scripts/layers.awk")
  else if (target != "") {
    to = part_of(target)
    if (to != from && index(" " may[from] " ", " " to " ") == 0) refuse(from " may not include " included)
  }
}

/#include <(SDL|GL|EGL|AL\/|curl\/)/ && from != "platform" && from != "tests/platform" {
  refuse("only the platform includes device libraries")
}

/#include <nlohmann\/json.hpp>/ && $1 ~ /^src\/.*\.h$/ { refuse("headers include only json_fwd.hpp") }

END { exit failed }
