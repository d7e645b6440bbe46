#!/usr/bin/env bash
# Configures and builds one flavour: release (the game) or sanitize (the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
case "$flavour" in
  release)  flags=(-DCMAKE_BUILD_TYPE=Release -DSNACKROLL_TESTS=OFF) ;;
  sanitize) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACKROLL_SANITIZE=ON) ;;
  bench)    flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "unknown build flavour: $flavour (release, sanitize or bench)" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" -G Ninja "${flags[@]}" >/dev/null
cmake --build "build/$flavour" --parallel "$(nproc)"
