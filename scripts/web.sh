#!/usr/bin/env bash
# The game in a web browser: installs what is missing, builds build-web/ (the page is
# build-web/index.html) and serves it to this machine only, printing the address.
#
#   scripts/web.sh [--no-serve] [--port N]
#
# --no-serve only builds. The libraries the game needs are compiled for the web from Debian's
# source packages (Box2D, pugixml) and headers (stb, nlohmann-json).
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
port=8136
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

as_root() { if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi; }

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# apt-get source needs source lines: the same archive as the binary lines, with deb-src.
add_source_lines() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 1
  fi
  local list
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && grep -q '^Types: *deb$' "$list" || continue
    sed 's/^Types: *deb$/Types: deb-src/' "$list" |
      as_root tee "/etc/apt/sources.list.d/rexclinic-src-$(basename "$list")" >/dev/null
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      as_root tee /etc/apt/sources.list.d/rexclinic-src.list >/dev/null
  fi
}

install_web_tools() {
  local missing=() p
  for p in emscripten dpkg-dev python3; do installed "$p" || missing+=("$p"); done
  local updated=0
  if add_source_lines; then updated=1; fi
  if [ ${#missing[@]} -gt 0 ] || [ $updated -eq 1 ]; then as_root apt-get update -qq; fi
  if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq "${missing[@]}"
  fi
}

# Debian's sources of the libraries the web build compiles itself, unpacked once.
fetch_sources() {
  local src=build-web/deps/src pkg
  mkdir -p "$src"
  for pkg in box2d pugixml; do
    if ! compgen -G "$src/$pkg-[0-9]*/" >/dev/null; then
      (cd "$src" && apt-get source -qq "$pkg" >/dev/null)
    fi
  done
}

scripts/setup.sh  # the resource pipeline's tools and the native headers
install_web_tools
fetch_sources
export NODE_PATH=/usr/share/nodejs
# The resources come from the same pipeline as the native build's, into the web build.
python3 tools/build_resources.py --assets assets --out build-web/Resources \
  --cache build-web/resource-cache
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DREX_BUILD_TESTS=OFF \
  -DREX_BUILD_BENCH=OFF -DREX_BUILD_RESOURCES=OFF -DREX_WEB_SOURCES="$PWD/build-web/deps/src" \
  >/dev/null
nice cmake --build build-web -j"${REX_JOBS:-5}"
echo "web.sh: built build-web/index.html"
[ $serve -eq 1 ] || exit 0
exec python3 platform/web/serve.py build-web --port "$port"
