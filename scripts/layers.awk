# Reads "src/file:line:#include ..." and fails on an include that goes against the layers.
BEGIN {
  FS = ":"
  may["engine"] = ""
  may["content"] = "engine"
  may["ui/components"] = "engine content"
  may["world"] = "engine content ui/components"
  may["session/ports"] = "engine content"
  may["session"] = "engine content world session/ports"
  may["ui"] = "engine content ui/components world session/ports session"
  may["publisher"] = "engine content session/ports"
  may["backend"] = "engine session/ports"
  may["platform"] = "engine session/ports publisher backend"
  may["app"] = "engine content ui/components world session/ports session ui publisher backend platform"
}

function layer_of(path,    steps) {
  split(path, steps, "/")
  return (steps[1] "/" steps[2]) in may ? steps[1] "/" steps[2] : steps[1]
}

function refuse(reason) {
  print $1 ":" $2 ": " reason
  failed = 1
}

{ from = layer_of(substr($1, 5)) }

/#include "/ {
  split($3, quoted, "\"")
  to = layer_of(quoted[2])
  if (to != from && index(" " may[from] " ", " " to " ") == 0) refuse(from " may not include " quoted[2])
}

/#include <(SDL|GL|EGL|AL\/|curl\/)/ && from != "platform" { refuse("only the platform includes device libraries") }

/#include <nlohmann\/json.hpp>/ && $1 ~ /\.h$/ { refuse("headers include only json_fwd.hpp") }

END { exit failed }
