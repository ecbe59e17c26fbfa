# Reads "file:line:text" lines, every line of each file in order, and prints "file:line:#..." for each include as the
# compiler reads it, whatever it is written around: a line that ends in a backslash goes on in the next, a comment is a
# space wherever it sits (before the "#" too, and across lines), "%:" is a "#", and what lies in a string or a character
# is no comment. The line is the one where the "#" stands. #include_next and #import are printed too, for the include
# rules to judge.
BEGIN {
  FS = ":"
  includes = "^#[ \t\f\v]*(include|include_next|import)"
}

# Begins a file: nothing is open, and its first line is at its start.
function start(name) {
  file = name
  joined = joined_from = raw_end = directive = ""
  comment = 0
  blank = 1
}

# Ends a line that no comment or raw string holds open: a directive ends with it.
function end_line() {
  if (directive ~ (includes "([^A-Za-z0-9_]|$)")) print file ":" directive_line ":" directive
  directive = ""
  blank = 1
}

# Appends to the directive, when the line holds one.
function keep(text) {
  if (directive != "") directive = directive text
}

# Reads one line, its splices joined, going on from where the line before it left off.
function scan(text, number,    i, n, c, two, rest, at, delimiter) {
  n = length(text)
  i = 1
  while (i <= n) {
    rest = substr(text, i)
    if (comment) {
      if (!(at = index(rest, "*/"))) return
      comment = 0
      i += at + 1
      keep(" ")
      continue
    }
    if (raw_end != "") {
      if (!(at = index(rest, raw_end))) {
        keep(rest "\n")
        return
      }
      keep(substr(rest, 1, at + length(raw_end) - 1))
      i += at + length(raw_end) - 1
      raw_end = ""
      continue
    }
    c = substr(rest, 1, 1)
    two = substr(rest, 1, 2)
    if (c ~ /[ \t\f\v]/ && (blank || directive != "")) {
      keep(c)
      ++i
    } else if (two == "/*") {
      comment = 1
      i += 2
    } else if (two == "//") {
      break
    } else if (blank && (c == "#" || two == "%:")) {
      blank = 0
      directive = "#"
      directive_line = number
      i += c == "#" ? 1 : 2
    } else if (c == "<" && directive ~ (includes "[ \t\f\v]*$")) {
      # A header's name, in which nothing starts a comment.
      at = index(rest, ">")
      if (!at) at = length(rest)
      keep(substr(rest, 1, at))
      i += at
    } else if (c == "\"" && substr(text, 1, i - 1) ~ /(^|[^A-Za-z0-9_])(u8|u|U|L)?R$/ &&
               match(rest, /^"[^ ()\\\t\f\v]*\(/) && RLENGTH <= 18) {
      # A raw string ends only at its own delimiter, on this line or a later one.
      delimiter = substr(rest, 2, RLENGTH - 2)
      raw_end = ")" delimiter "\""
      keep(substr(rest, 1, RLENGTH))
      i += RLENGTH
      blank = 0
    } else if (c == "\"" || c == "'" && substr(text, 1, i - 1) !~ /(^|[^A-Za-z0-9_.'])\.?[0-9][A-Za-z0-9_.']*$/) {
      # A string or a character, which ends on its line; a quote inside a number only parts its digits.
      if (c == "\"") at = match(substr(rest, 2), /^([^"\\]|\\.)*"/)
      else at = match(substr(rest, 2), /^([^'\\]|\\.)*'/)
      at = at ? RLENGTH + 1 : length(rest)
      keep(substr(rest, 1, at))
      i += at
      blank = 0
    } else if (directive != "") {
      keep(c)
      ++i
    } else {
      # Outside a directive, only what may begin a comment, a string or a character matters.
      blank = 0
      at = match(substr(rest, 2), /[\/"']/)
      i += at ? at : length(rest)
    }
  }
  if (!comment && raw_end == "") end_line()
}

{
  name = $1
  number = $2
  text = $0
  sub(/^[^:]*:[^:]*:/, "", text)
  if (name != file) {
    if (joined_from != "") scan(joined, joined_from)
    if (directive != "") end_line()
    start(name)
  }
  sub(/\r$/, "", text)
  if (joined_from == "") joined_from = number
  if (match(text, /\\[ \t]*$/)) {
    joined = joined substr(text, 1, RSTART - 1)
    next
  }
  scan(joined text, joined_from)
  joined = joined_from = ""
}

END {
  if (joined_from != "") scan(joined, joined_from)
  if (directive != "") end_line()
}
