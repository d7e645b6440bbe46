#!/usr/bin/env bash
# Adds source entries for the archives the machine already uses, so `apt-get source` works.
# Reads the deb822 entries of debian.sources and writes a deb-src twin of each into a file of its
# own; the original file is left as it is. Prints nothing and changes nothing when already done.
set -euo pipefail
src=${1:-/etc/apt/sources.list.d/debian.sources}
out=${2:-/etc/apt/sources.list.d/snackroll-deb-src.sources}
if [ ! -f "$src" ]; then
  # A machine on the one-line format often has its deb-src lines already.
  grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list && exit 0
  echo "no $src and no deb-src lines: cannot derive source entries" >&2
  exit 1
fi
# Paragraphs are separated by blank lines; only binary entries get a twin.
entries=$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
  /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ {
    out = ""
    n = split($0, lines, "\n")
    for (i = 1; i <= n; i++) {
      if (lines[i] ~ /^#/) continue
      if (lines[i] ~ /^Types:/) lines[i] = "Types: deb-src"
      out = out lines[i] "\n"
    }
    printf "%s\n", out
  }' "$src")
[ -n "$entries" ] || { echo "no binary entries in $src" >&2; exit 1; }
if [ -f "$out" ] && [ "$(cat "$out")" = "$entries" ]; then exit 0; fi
printf '%s\n' "$entries" > "$out"
echo "wrote $out" >&2
