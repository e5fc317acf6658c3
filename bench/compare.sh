#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Linux clock, the Windows clock under Wine, "xclock -digital -update 1", "oclock" and
# three controls that do the least a clock of shaped windows does (a new shape once a second, on
# the whole second: bench/shape_control_xlib.cpp, shape_control_qt.cpp and, under Wine,
# win32/shape_control_win32.cpp) side by side in one private Xvfb for the same stretch of time (60 s unless given, from 5 s
# after the last of them showed its windows) and prints, for each: the time from launch to its
# windows shown (with their shapes), the CPU it used in that stretch, its voluntary wake-ups,
# how late it showed each new second (median, 90th percentile and most, in milliseconds after the
# second began, from the SHAPE and DAMAGE events of its seconds window; oclock shows a new
# minute, not a second), and its resident memory at the start and the end of the
# stretch and at its peak, and the CPU per wake-up. Then the ratios of the Linux clock to xclock,
# to the Xlib control and to the Qt control,
# and of the Windows clock to the Linux clock and to the Win32 control. With STEP, it also prints every program's resident
# memory (and the wineserver's, which keeps the Windows program's window regions) every STEP
# seconds, to show whether it grows over a long run.
#   bench/compare.sh [SECONDS [STEP]]      e.g. bench/compare.sh 600 60
# QUORVEL_LINUX and QUORVEL_EXE name other builds of the two clocks, to compare them.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-60}"
step="${2:-}"
probe="$top/build/linux/launch_probe"
watcher="$top/build/linux/flip_watch"
linux_clock="${QUORVEL_LINUX:-$top/build/linux/quorvel}"
windows_clock="${QUORVEL_EXE:-$top/build/windows/Quorvel.exe}"
xlib_control="$top/build/linux/shape_control_xlib"
qt_control="$top/build/linux/shape_control_qt"
win32_control="$top/build/windows/shape_control_win32.exe"
for needed in "$probe" "$watcher" "$linux_clock" "$windows_clock" "$xlib_control" "$qt_control" \
  "$win32_control"; do
  [ -x "$needed" ] || [ -f "$needed" ] || { echo "missing $needed: run make bench windows" >&2; exit 2; }
done

scratch=$(mktemp -d)
pids=()
xvfb_pid=""
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# shellcheck source=bench/private_xvfb.sh
. "$top/bench/private_xvfb.sh"
start_private_xvfb "$scratch"

export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
echo "Preparing a Wine prefix..." >&2
wineboot -i >/dev/null 2>&1
# No window manager runs here: Wine must not wait for one to withdraw hidden windows.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wineserver -w
mkdir -p "$scratch/linux" "$scratch/windows"
cp "$linux_clock" "$scratch/linux/quorvel"
cp "$windows_clock" "$scratch/windows/Quorvel.exe"
cp "$win32_control" "$scratch/windows/"

# Whole numbers however large: awk would print a sum past 2^31 as 2.98546e+09.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {printf "%.0f\n", s}'; }
status_kb() { awk -v key="$2:" '$1 == key {print $2}' /proc/"$1"/status 2>/dev/null; }

names=(quorvel Quorvel.exe xclock oclock xlib-control qt-control win32-control)
declare -A launch pid
launch_one() {  # name, windows, shaped, class (or -), folder, command...
  local name=$1 windows=$2 shaped=$3 class=$4 folder=$5
  shift 5
  local answer
  [ "$class" = - ] && class=""
  answer=$(cd "$folder" && "$probe" "$windows" "$shaped" $class -- "$@")
  pid[$name]=${answer%% *}
  launch[$name]=${answer#* }
  pids+=("${pid[$name]}")
}
launch_one quorvel 9 8 - "$scratch/linux" ./quorvel
launch_one Quorvel.exe 9 8 - "$scratch/windows" wine Quorvel.exe
launch_one xclock 1 0 - "$scratch" xclock -digital -update 1
# oclock names no process id on its window; its class name stands in.
launch_one oclock 1 1 oclock "$scratch" oclock
launch_one xlib-control 1 1 - "$scratch" "$xlib_control"
launch_one qt-control 1 1 - "$scratch" "$qt_control"
launch_one win32-control 1 1 - "$scratch/windows" wine shape_control_win32.exe

# Start-up work, Wine's above all, is not what is measured.
sleep 5
declare -A cpu0 wake0 rss0
for name in "${names[@]}"; do
  cpu0[$name]=$(cpu_ns "${pid[$name]}")
  wake0[$name]=$(wakeups "${pid[$name]}")
  rss0[$name]=$(status_kb "${pid[$name]}" VmRSS)
done
echo "Measuring for $seconds s..." >&2
watched=()
for name in "${names[@]}"; do
  if [ "$name" = oclock ]; then watched+=("$name=class:oclock"); else watched+=("$name=pid:${pid[$name]}"); fi
done
"$watcher" "$seconds" "${watched[@]}" >"$scratch/lateness" &
watcher_pid=$!
if [ -n "$step" ]; then
  server=""
  for p in $(pgrep wineserver); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && server=$p
  done
  printf '%8s' seconds; printf ' %12s' "${names[@]}" wineserver; echo "   (resident kB)"
  elapsed=0
  while [ "$elapsed" -lt "$seconds" ]; do
    pause=$(( step < seconds - elapsed ? step : seconds - elapsed ))
    sleep "$pause"
    elapsed=$(( elapsed + pause ))
    printf '%8s' "$elapsed"
    for name in "${names[@]}"; do printf ' %12s' "$(status_kb "${pid[$name]}" VmRSS)"; done
    printf ' %12s\n' "$( [ -n "$server" ] && status_kb "$server" VmRSS)"
  done
  echo
else
  sleep "$seconds"
fi

declare -A cpu wake
for name in "${names[@]}"; do
  cpu[$name]=$(( $(cpu_ns "${pid[$name]}") - ${cpu0[$name]} ))
  wake[$name]=$(( $(wakeups "${pid[$name]}") - ${wake0[$name]} ))
done
wait "$watcher_pid" || true
declare -A late
while read -r name flips median p90 max skipped doubled; do
  late[$name]="$median $p90 $max $skipped $doubled"
done <"$scratch/lateness"
# CPU per wake-up: what each one costs, beside how many there are.
per_wakeup_us() { if [ "$2" -gt 0 ]; then echo "scale=1; $1 / $2 / 1000" | bc -l; else echo -; fi; }
printf '%-13s %10s %8s %8s %8s %8s %8s %8s %8s %8s %12s %12s %12s\n' program launch_ms cpu_s wakeups \
  us_wakeup late_med late_p90 late_max skipped double rss_start_kb rss_end_kb rss_peak_kb
for name in "${names[@]}"; do
  p=${pid[$name]}
  # shellcheck disable=SC2086
  printf '%-13s %10s %8.3f %8s %8s %8s %8s %8s %8s %8s %12s %12s %12s\n' "$name" "${launch[$name]}" \
    "$(echo "${cpu[$name]} / 1000000000" | bc -l)" "${wake[$name]}" \
    "$(per_wakeup_us "${cpu[$name]}" "${wake[$name]}")" ${late[$name]:-- - - - -} \
    "${rss0[$name]}" "$(status_kb "$p" VmRSS)" "$(status_kb "$p" VmHWM)"
done
ratio() { if [ "$2" -gt 0 ]; then echo "scale=2; $1 / $2" | bc -l; else echo n/a; fi; }
echo
echo "quorvel / xclock: cpu $(ratio "${cpu[quorvel]}" "${cpu[xclock]}"), wakeups $(ratio "${wake[quorvel]}" "${wake[xclock]}")"
echo "quorvel / xlib-control: cpu $(ratio "${cpu[quorvel]}" "${cpu[xlib-control]}"), wakeups $(ratio "${wake[quorvel]}" "${wake[xlib-control]}")"
echo "quorvel / qt-control: cpu $(ratio "${cpu[quorvel]}" "${cpu[qt-control]}"), wakeups $(ratio "${wake[quorvel]}" "${wake[qt-control]}")"
echo "Quorvel.exe / quorvel: cpu $(ratio "${cpu[Quorvel.exe]}" "${cpu[quorvel]}")"
echo "Quorvel.exe / win32-control: cpu $(ratio "${cpu[Quorvel.exe]}" "${cpu[win32-control]}"), wakeups $(ratio "${wake[Quorvel.exe]}" "${wake[win32-control]}")"
