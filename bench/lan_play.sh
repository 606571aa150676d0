#!/usr/bin/env bash
# Local multiplayer on 127.0.0.1 with whole game processes: a host and 7 driving clients.
# Prints the host's wire bytes per second per car and its CPU per client (against the host alone).
#   bench/lan_play.sh [BUILD_DIR]     (default build-release; the Debug/ASan tree works but is slower)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build-release}/bin
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
port=$((30000 + RANDOM % 20000))
printf 'lan_port = %d\nlan_discovery_port = %d\nlan_discovery_address = "127.0.0.1"\n' "$port" $((port + 1)) \
  >"$work/settings.toml"
clients=7
window=20
run() {  # NAME SCRIPT
  mkdir -p "$work/$1"
  printf '%b' "$2" >"$work/$1.script"
  "$bin/vornik" --headless --realtime --config "$work/settings.toml" --data-dir "$work/$1" \
    --script "$work/$1.script" >"$work/$1.out" 2>"$work/$1.err" &
}
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # utime + stime, clock ticks
tick=$(getconf CLK_TCK)

city='waitscene Garage 120\ncall GoToCity.LoadCityLocalMulti\nwaitscene CityLocalMulti 120\n'
run host "${city}click MultiplayerCanvas/MultyPlayerPanel/HostButton\nnetwait 1 60\nwait $window\nnetstats\nnetwait $((clients + 1)) 180\nnetstats\nwait $window\nnetstats\nwait 5\n"
hostpid=$!
sleep 15
a=$(cpu "$hostpid"); sleep "$window"; b=$(cpu "$hostpid")
for i in $(seq 1 $clients); do
  run "c$i" "${city}type MultiplayerCanvas/MultyPlayerPanel/IPInput 127.0.0.1\nclick MultiplayerCanvas/MultyPlayerPanel/JoinButton\nnetwait $((clients + 1)) 180\ndrive gas 1\nwait 4\ndrive steer 1\nwait 8\ndrive steer -1\nwait $((window + 20))\n"
done
# Once every car is in, the same window again.
until [ "$(wc -l <"$work/host.out")" -ge 2 ]; do sleep 1; done
sleep 2
c=$(cpu "$hostpid"); sleep "$window"; d=$(cpu "$hostpid")
wait "$hostpid" || true
mapfile -t stats <"$work/host.out"
field() { echo "$1" | awk -v f="$2" '{print $f}'; }
sentBytes=$(( $(field "${stats[2]}" 1) - $(field "${stats[1]}" 1) ))
receivedBytes=$(( $(field "${stats[2]}" 2) - $(field "${stats[1]}" 2) ))
bytes=$((sentBytes + receivedBytes))
cars=$((clients + 1))
echo "host alone:        $(awk -v x=$((b - a)) -v t="$tick" -v w="$window" 'BEGIN{printf "%.1f", 100*x/t/w}') % of a core"
echo "host + $clients clients: $(awk -v x=$((d - c)) -v t="$tick" -v w="$window" 'BEGIN{printf "%.1f", 100*x/t/w}') % of a core"
echo "host CPU per client: $(awk -v x=$((d - c - b + a)) -v t="$tick" -v w="$window" -v n="$clients" 'BEGIN{printf "%.2f", 100*x/t/w/n}') % of a core"
echo "host wire bytes (sent + received) per second per car: $(awk -v x="$bytes" -v w="$window" -v n="$cars" 'BEGIN{printf "%.0f", x/w/n}')"
echo "per car per receiving client (host sent / cars / clients): $(awk -v x="$sentBytes" -v w="$window" -v n="$cars" -v c="$clients" 'BEGIN{printf "%.0f", x/w/n/c}') bytes/s"
echo "per driving client to the host (host received / clients): $(awk -v x="$receivedBytes" -v w="$window" -v c="$clients" 'BEGIN{printf "%.0f", x/w/c}') bytes/s"
