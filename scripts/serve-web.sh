#!/usr/bin/env bash
# Serves the browser build (scripts/build.sh web) on this machine only, for a person to open.
# `serve-web.sh [PORT]`, default 8080; Ctrl-C stops it.
set -euo pipefail
cd "$(dirname "$0")/../build/web" 2>/dev/null || { echo "no build/web: run scripts/build.sh web first" >&2; exit 1; }
[ -f index.html ] && [ -f snackroll.wasm ] || { echo "build/web is incomplete: run scripts/build.sh web" >&2; exit 1; }
port=${1:-8080}
echo "Snack Roll is served at http://127.0.0.1:$port/ (Ctrl-C stops it)" >&2
exec python3 -m http.server "$port" --bind 127.0.0.1
