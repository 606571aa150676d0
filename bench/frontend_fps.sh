#!/usr/bin/env bash
# Frames per second of the real game in a window: 1280×720 under Xvfb with Mesa's software renderer,
# pinned to two cores, in the garage (the car on the turntable, the tuning screen open) and in the City
# with the player's car driving and 15 traffic cars. Prints, per scene, the frames counted, the frame rate shown (capped by the
# game's 60 fps target), the rate possible without that cap, and the split of a frame's time.
#   bench/frontend_fps.sh [BUILD_DIR] [SECONDS]     default build-release, 20 s of driving
# With PROFILE=1 every drawing pass is also timed (the game waits for the GPU after each, so the frame
# rate of that run is lower) and a line per scene gives the split by pass. RESO=1..4 measures with the
# game's resolution choice (30, 50, 70 % or all of the window for the 3D view), applied as a player does:
# by opening the settings screen once; without it the 3D view is drawn at the window's size, as on a
# first run. CORES=LIST pins to other cores than 0,1 (taskset's list form), for a machine where those
# are busy.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-20}
vornik=$build/bin/vornik
prefs=$build/bin/vornik-prefs
for program in "$vornik" "$prefs"; do
  if [ ! -x "$program" ]; then
    echo "frontend_fps: no program at $program (build vornik and vornik-prefs in Release first)" >&2
    exit 1
  fi
done
command -v xvfb-run >/dev/null || { echo "frontend_fps: xvfb-run is not installed (apt-get install xvfb)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

# A first start writes the first-run defaults; then the traffic settings the measurement needs.
printf 'waitscene Garage 60\n' > "$work/boot.vscript"
"$vornik" --headless --data-dir "$data" --script "$work/boot.vscript" >/dev/null 2>"$work/boot.err" || {
  cat "$work/boot.err" >&2; exit 1; }
"$prefs" --data-dir "$data" set int TrafficState 1 >/dev/null
"$prefs" --data-dir "$data" set int TrafficMuch 15 >/dev/null
"$prefs" --data-dir "$data" set int TrafficDis 150 >/dev/null
# A player who has given a name: the first run's name question is not in the way.
"$prefs" --data-dir "$data" plain-set string PlayerName "Sina" >/dev/null
"$prefs" --data-dir "$data" plain-set int ISsetName 1 >/dev/null

settings=""
if [ -n "${RESO:-}" ]; then
  "$prefs" --data-dir "$data" set int ScreenReso "$RESO" >/dev/null
  "$prefs" --data-dir "$data" plain-set int OriginalX 1280 >/dev/null
  "$prefs" --data-dir "$data" plain-set int OriginalY 720 >/dev/null
  settings=$'click Canvas/GarageUI/VornikCloudAndMore/Settings\nframes 2\nclick Canvas/Settings/Close'
fi

# The garage with the tuning screen open (the camera glides round the car for its first 2 s).
cat > "$work/fps.vscript" <<SCRIPT
waitscene Garage 60
$settings
click Canvas/GarageUI/DownPanel/CustomizeVehicle
wait $seconds
call LoadingScript.LoadLevel City
waitscene City 60
drive gas 0.6
wait $seconds
SCRIPT

profile=()
[ "${PROFILE:-0}" = 1 ] && profile=(--set render_profile=true)
# Two cores for everything (the game and llvmpipe's threads), no vsync: the game's own 60 fps target
# paces the frames, and the summary keeps the time it waits apart.
SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
  xvfb-run -a -s "-screen 0 1280x720x24" \
  taskset -c "${CORES:-0,1}" "$vornik" --data-dir "$data" --script "$work/fps.vscript" \
  --set vsync=false "${profile[@]}" --set window_width=1280 --set window_height=720 >/dev/null 2>"$work/run.err" || {
  cat "$work/run.err" >&2; exit 1; }

log=$data/log.txt
# The game logs the OpenGL renderer it got when the window opens ("frontend: renderer NAME, OpenGL ...").
renderer=$(grep -m1 -o 'frontend: renderer .*' "$log" | sed 's/^frontend: renderer //') || true
echo "renderer: ${renderer:-not logged}, 1280x720, cores ${CORES:-0,1}"
# A scene's pass split (when profiled) is logged just after its frame summary.
grep -o 'frames in .*\|ms per frame by pass.*' "$log" |
  awk '/^frames in (Splash|Loading)/ { skip = 1; next } /^frames in/ { skip = 0 } !skip' | grep . || {
  echo "frontend_fps: no frame summary in $log" >&2; exit 1; }
