#!/usr/bin/env bash
# Fuzzes the readers of outside data with libFuzzer: `scripts/fuzz.sh [TARGET] [SECONDS]`.
# TARGET is one of fuzz/CMakeLists.txt's targets (default: every one, in turn); SECONDS per target
# (default 60). Inputs found on the way collect in build/fuzz/work/TARGET, so the seed corpus in
# fuzz/corpus stays small; a crash lands in build/fuzz/crashes/TARGET. Once fixed, copy the crash
# into fuzz/corpus/TARGET so the test command replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(script_reader stage_parser stored_values prefab_loader audio_decoder)
chosen=${1:-all}
seconds=${2:-60}
if [ "$chosen" != all ] && [[ ! " ${targets[*]} " =~ " $chosen " ]]; then
  echo "unknown fuzz target: $chosen (${targets[*]})" >&2
  exit 2
fi
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "SECONDS must be a whole number above 0: $seconds" >&2; exit 2; }
[ "$chosen" = all ] || targets=("$chosen")

scripts/install-deps.sh fuzz
scripts/build.sh fuzz
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export ALSOFT_DRIVERS=null
status=0
for target in "${targets[@]}"; do
  work=build/fuzz/work/$target crashes=build/fuzz/crashes/$target
  mkdir -p "$work" "$crashes"
  echo "== $target: ${seconds} s"
  build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$target" || status=1
done
exit $status
