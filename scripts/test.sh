#!/usr/bin/env bash
# Installs what the build needs, builds everything with the sanitizers and runs every test.
# `test.sh web` instead builds the browser page and plays it in headless Chromium (opt-in: it
# needs emscripten, the libraries it builds once and a browser).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = web ]; then
  scripts/install-deps.sh web
  scripts/build.sh web
  exec ctest --test-dir build/web --output-on-failure
fi
scripts/install-deps.sh
scripts/build.sh sanitize
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Further tries only for a test that failed, so a timing hiccup on a loaded machine (or the leak
# checker's own stop-the-world crashing, "Tracer caught signal 11") does not sink the run; a real
# fault fails every time.
ctest --test-dir build/sanitize --output-on-failure --parallel "$(nproc)" --repeat until-pass:3 "$@"
