#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need. Safe to run again.
# `install-deps.sh fuzz` adds clang and its libFuzzer runtime for scripts/fuzz.sh.
# `install-deps.sh web` adds emscripten, the tools that fetch the source packages the browser build
# compiles itself (scripts/web-deps.sh) and Chromium with its WebDriver for the browser test.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libspdlog-dev libfmt-dev nlohmann-json3-dev libglm-dev libstb-dev
  libsqlite3-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libbullet-dev libopenal-dev libopenal1
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  fonts-dejavu-core fonts-droid-fallback xvfb xauth
)
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-dev)
# tcl: SQLite's source tree makes its single-file form with tclsh.
[ "${1:-}" = web ] && packages+=(emscripten dpkg-dev tcl chromium chromium-driver)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# `apt-get source` needs source entries; a new entry means the package lists must be read again.
lists_stale=false
if [ "${1:-}" = web ]; then
  written=$("${sudo_cmd[@]}" "$(dirname "$0")/apt-deb-src.sh" 2>&1) || { echo "$written" >&2; exit 1; }
  [[ $written == *wrote* ]] && lists_stale=true
fi
[ ${#missing[@]} -eq 0 ] && ! $lists_stale && exit 0

"${sudo_cmd[@]}" apt-get update
[ ${#missing[@]} -eq 0 ] || "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
