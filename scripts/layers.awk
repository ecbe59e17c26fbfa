# Reads the real place of each file that the includes may name, a line each (the path as named, a tab, and the file it
# really is, from the root when it lies in the project), and then "file:line:#include ..." lines of src, tests, tools
# and bench, as directives.awk prints them. Fails on an include that goes against the layers. An include counts where
# the compiler finds it: beside the file for quotes, then under src/, tools/ and tests/ (the include paths), through
# links and ".." as the file system takes them; what it finds nowhere there is a system's or a library's. One that
# leads out of the code's folders, or is spelt by a macro, by an absolute path or climbing out of the project, could
# reach any file unseen, so each is refused, and so are #include_next and #import. With -v listing=1, it reads the
# includes alone and prints instead each path that they may name, for their real places to be looked up.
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
  # The checks of the sanitisers' runtime use none of the game.
  may["tests/sanitisers"] = ""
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

# Whether the path, without its "." and empty steps and with each ".." taking back the step before, leaves the
# project.
function climbs(path,    steps, count, n, depth) {
  count = split(path, steps, "/")
  depth = 0
  for (n = 1; n <= count; ++n) {
    if (steps[n] == "" || steps[n] == ".") continue
    if (steps[n] != "..") ++depth
    else if (depth-- == 0) return 1
  }
  return 0
}

# The file that path names as the project's root sees it, or ""; sets climbed when the path leaves the project.
function project_file(path) {
  if (listing && !(path in listed)) {
    listed[path] = 1
    print path
  }
  if (path in real) return real[path]
  if (climbs(path)) climbed = 1
  return ""
}

# Sets included (the name between the marks, "" for one that a macro spells) and climbed, and returns the file the
# include leads to, from the root when it lies in the project, or "".
function resolve(file, line,    folder, quoted, roots, n, found) {
  included = line
  sub(/^[ \t\f\v]*#[ \t\f\v]*include[ \t\f\v]*/, "", included)
  quoted = included ~ /^"/
  if (quoted) {
    included = substr(included, 2)
    sub(/".*$/, "", included)
  } else if (included ~ /^</) {
    included = substr(included, 2)
    sub(/>.*$/, "", included)
  } else included = ""
  climbed = 0
  if (included == "" || included ~ /^\//) return ""

  folder = file
  sub(/[^\/]*$/, "", folder)
  if (quoted && (found = project_file(folder included)) != "") return found
  split("src/ tools/ tests/", roots, " ")
  for (n = 1; n <= 3; ++n) if ((found = project_file(roots[n] included)) != "") return found
  return ""
}

FILENAME == ARGV[1] && !listing {
  at = index($0, "\t")
  real[substr($0, 1, at - 1)] = substr($0, at + 1)
  next
}

listing {
  text = $0
  sub(/^[^:]*:[^:]*:/, "", text)
  resolve($1, text)
  next
}

{
  text = $0
  sub(/^[^:]*:[^:]*:/, "", text)
  from = part_of($1)
  target = resolve($1, text)
  library = included
  while (sub(/^\.\.?\//, "", library)) continue
  # Where the name alone does not say which file it is, the message says.
  if (target != "" && substr("/" target, length(target) + 1 - length(included)) != "/" included) {
    included = included " (" target ")"
  }
  if (!(from in may)) refuse(from " is in no list of scripts/layers.awk")
  else if (text ~ /^[ \t\f\v]*#[ \t\f\v]*(include_next|import)/) refuse("only #include may include: " text)
  else if (included == "") refuse("an include that a macro spells cannot be checked: " text)
  else if (included ~ /^\//) refuse("an include names its file by an absolute path: " included)
  else if (target ~ /^\//) refuse(included " leads out of the project")
  else if (target != "" && target !~ /^(src|tests|tools|bench)\//) refuse(included " leads out of the code's folders")
  else if (target != "") {
    to = part_of(target)
    if (to != from && index(" " may[from] " ", " " to " ") == 0) refuse(from " may not include " included)
  } else if (climbed) refuse(included " climbs out of the project")
  else if (library ~ /^(SDL|GL|EGL|AL\/|curl\/)/ && from != "platform" && from != "tests/platform") {
    refuse("only the platform includes device libraries")
  } else if (library == "nlohmann/json.hpp" && $1 ~ /^src\/.*\.h$/) refuse("headers include only json_fwd.hpp")
}

END { exit failed }
