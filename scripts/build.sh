#!/usr/bin/env bash
# Configures and builds one flavour: release (the game) or sanitize (the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
case "$flavour" in
  release)  flags=(-DCMAKE_BUILD_TYPE=Release -DSNACKROLL_TESTS=OFF) ;;
  # Line tables are enough for the sanitizers' stack traces and compile much faster than full debug info.
  sanitize) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACKROLL_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG") ;;
  bench)    flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "unknown build flavour: $flavour (release, sanitize or bench)" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" -G Ninja "${flags[@]}" >/dev/null
cmake --build "build/$flavour" --parallel "$(nproc)"
