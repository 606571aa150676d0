#!/usr/bin/env bash
# Boot time of the real program: from process start to "Garage" active (headless, as fast as the
# loop runs), on a fresh data folder and on one that booted before. Prints the median and the
# slowest of RUNS starts for each.
#   bench/boot_time.sh [VORNIK_BINARY] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
vornik=${1:-build-release/bin/vornik}
runs=${2:-20}
if [ ! -x "$vornik" ]; then
  echo "boot_time: no program at $vornik (build it first, e.g. scripts/bench)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'waitscene Garage 30\nscene\n' > "$work/boot.script"

# One start; prints its wall time in milliseconds.
boot_once() {
  local dir=$1 start end out
  start=$(date +%s%N)
  out=$("$vornik" --headless --data-dir "$dir" --script "$work/boot.script" 2>"$work/stderr") || {
    echo "boot_time: the game did not reach the garage:" >&2
    cat "$work/stderr" >&2
    exit 1
  }
  end=$(date +%s%N)
  [ "$out" = "Garage" ] || { echo "boot_time: unexpected output: $out" >&2; exit 1; }
  echo $(((end - start) / 1000000))
}

report() {
  local name=$1
  shift
  sort -n | awk -v name="$name" '{ t[NR] = $1 } END { printf "%-10s median %4d ms   slowest %4d ms   (%d runs)\n", name, t[int((NR + 1) / 2)], t[NR], NR }'
}

for i in $(seq "$runs"); do
  rm -rf "$work/fresh"
  boot_once "$work/fresh"
done | report fresh

boot_once "$work/existing" >/dev/null
for i in $(seq "$runs"); do boot_once "$work/existing"; done | report existing
