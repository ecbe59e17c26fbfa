# Shared by the scripts in this folder. Sourcing it changes to the project's root.
set -euo pipefail
readonly caller_folder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# from_caller PATH: PATH as the caller meant it, a relative one taken from the folder the script was called from.
from_caller() {
  if [[ $1 == /* ]]; then printf '%s\n' "$1"; else printf '%s\n' "$caller_folder/$1"; fi
}

# install_packages GROUP...: installs what is missing of those groups of scripts/packages.txt.
install_packages() {
  local group package missing=() as_root=()
  for group in "$@"; do
    for package in $(awk -v wanted="[$group]" '/^\[/ { on = ($0 == wanted); next } on && !/^#/' scripts/packages.txt); do
      [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures and builds. In CI a warning is an error. CMAKE_BUILD_PARALLEL_LEVEL limits the jobs.
build() {
  local preset=$1 strict=OFF
  shift
  [[ ${CI:-} == true ]] && strict=ON
  cmake --preset "$preset" --log-level=WARNING -DCINDERVALE_WERROR=$strict -DCINDERVALE_TESTS="${with_tests:-ON}" >/dev/null
  # The compiler's cache serves one clone what it compiled for another, which is sound since the build keeps the
  # source's place out of what it makes. It hashes the build folder as the compiler names it, whatever the cache's own
  # settings, so that an object that did name its place is never served to another.
  CCACHE_BASEDIR=$PWD CCACHE_HASHDIR=true \
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
}
