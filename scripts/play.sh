#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
exec build/release/apps/snackroll "$@"
