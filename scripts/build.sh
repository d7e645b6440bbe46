#!/usr/bin/env bash
# Configures and builds one flavour: release (the game), sanitize (the tests), bench, fuzz or web
# (the browser page in build/web, with emscripten and the libraries scripts/web-deps.sh builds).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
case "$flavour" in
  # Warnings are errors in the test build; the optimised builds only report them, since g++ 12
  # raises false -Wrestrict alarms on std::string at -O3 and the game must always build.
  release)  flags=(-DCMAKE_BUILD_TYPE=Release -DSNACKROLL_TESTS=OFF -DSNACKROLL_WERROR=OFF) ;;
  # Line tables are enough for the sanitizers' stack traces, and -O1 compiles in about half the
  # time of -O2 under the sanitizers, which keeps the whole test run short on a small machine.
  sanitize) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACKROLL_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG") ;;
  bench)    flags=(-DCMAKE_BUILD_TYPE=Release -DSNACKROLL_WERROR=OFF) ;;
  # libFuzzer comes with clang; the game's own code gets the fuzzer's coverage and the sanitizers.
  fuzz)     flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACKROLL_FUZZ=ON -DSNACKROLL_TESTS=OFF -DSNACKROLL_WERROR=OFF
                   -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1") ;;
  web)      flags=(-DCMAKE_BUILD_TYPE=Release -DSNACKROLL_TESTS=OFF -DSNACKROLL_WERROR=OFF
                   "-DSNACKROLL_WEB_PREFIX=$(scripts/web-deps.sh)") ;;
  *) echo "unknown build flavour: $flavour (release, sanitize, bench, fuzz or web)" >&2; exit 2 ;;
esac
configure=(cmake)
if [ "$flavour" = web ]; then
  configure=(emcmake cmake)
  # Debian's emscripten finds its optimiser's JavaScript parser (acorn) only through NODE_PATH.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi
"${configure[@]}" -S . -B "build/$flavour" -G Ninja "${flags[@]}" >/dev/null
cmake --build "build/$flavour" --parallel "$(nproc)"
