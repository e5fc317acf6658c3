#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts both clocks on a settings file of MEGABYTES (200 unless given): the clock's 84 keys in
# [Setting] after that much of another program's section (apart), the worst place for a reader
# that looks through the file again for every key, or after that much of keys the clock does
# not know in its own section (inside). For each program it prints the time from launch
# to its nine windows shown, the time its exit took (SIGTERM for quorvel, a close request from
# taskkill for Quorvel.exe under Wine), its peak resident memory (/usr/bin/time -v), and whether
# the saved file still holds the other section and the 84 keys.
#   bench/big_settings.sh [MEGABYTES] [linux|windows|both] [apart|inside]
# QUORVEL_LINUX and QUORVEL_EXE name other builds of the two clocks.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
megabytes="${1:-200}"
which="${2:-both}"
filler="${3:-apart}"
probe="$top/build/linux/launch_probe"
linux_clock="${QUORVEL_LINUX:-$top/build/linux/quorvel}"
windows_clock="${QUORVEL_EXE:-$top/build/windows/Quorvel.exe}"
for needed in "$probe" "$linux_clock" "$windows_clock" /usr/bin/time; do
  [ -e "$needed" ] || { echo "missing $needed: run make bench windows" >&2; exit 2; }
done

scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -d "$scratch/prefix" ]; then WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# shellcheck source=bench/private_xvfb.sh
. "$top/bench/private_xvfb.sh"
start_private_xvfb "$scratch"

# The filler first, then the clock's keys as an earlier version saved them.
python3 - "$scratch/Quorvel.ini" "$megabytes" "$filler" <<'EOF'
import sys
path, megabytes, where = sys.argv[1], int(sys.argv[2]), sys.argv[3]
filler = "x" * 100
with open(path, "w", newline="\r\n") as out:
    out.write("[Another program]\n" if where == "apart" else "[Setting]\n")
    written, n = 0, 0
    while written < megabytes * 1000 * 1000:
        line = "Entry%07d=%s\n" % (n, filler)
        out.write(line)
        written += len(line) + 1
        n += 1
    if where == "apart":
        out.write("\n[Setting]\n")
    out.write("XB=10000\nYB=105\nColorB=8421504\nDisplayB=TRUE\n")
    for i in range(8):
        out.write("X%d=%d\nY%d=%d\nName%d=Times New Roman\nSize%d=20\nBold%d=TRUE\n"
                  "Italic%d=FALSE\nStrikethrough%d=FALSE\nUnderline%d=FALSE\nColor%d=255\n"
                  "Display%d=TRUE\n" % ((i, 9000 + 250 * i, i, 100 + 60 * i) + (i,) * 8))
EOF
echo "settings file: $(stat -c %s "$scratch/Quorvel.ini") bytes"

# The whole file was kept: the other section's last entry and the 84 keys.
check_saved() {
  local file=$1 keys
  keys=$(tail -n 100 "$file" | grep -cE '^(X|Y|Name|Size|Bold|Italic|Strikethrough|Underline|Color|Display)[0-7B]=' || true)
  if head -c 200 "$file" | grep -q '^\[\(Another program\|Setting\)\]' && [ "$keys" -ge 84 ]; then
    echo "saved: $(stat -c %s "$file") bytes, the filler and the 84 keys kept"
  else
    echo "saved: $(stat -c %s "$file") bytes, NOT as expected ($keys keys at the end)"
  fi
}

# Waits until the process is gone, then prints the seconds since the given start (date +%s.%N).
wait_gone() {
  local pid=$1 since=$2
  while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
  echo "$(date +%s.%N) - $since" | bc -l
}

report() {  # name, launch answer, exit seconds, time -v output
  local rss wall
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$4")
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$4")
  printf '%s: windows shown after %s ms, exit took %.2f s, whole run %s, peak resident %s kB\n' \
    "$1" "${2#* }" "$3" "$wall" "$rss"
}

if [ "$which" != windows ]; then
  mkdir "$scratch/linux"
  cp "$linux_clock" "$scratch/linux/quorvel"
  cp "$scratch/Quorvel.ini" "$scratch/linux/"
  # Matched by its class name: the windows carry the clock's process id, not that of time.
  answer=$(cd "$scratch/linux" && "$probe" 9 8 quorvel -- /usr/bin/time -v -o "$scratch/linux.time" ./quorvel)
  timer_pid=${answer%% *}
  clock_pid=$(pgrep -P "$timer_pid" -x quorvel)
  sleep 1
  since=$(date +%s.%N)
  kill -TERM "$clock_pid"
  exit_seconds=$(wait_gone "$timer_pid" "$since")
  report quorvel "$answer" "$exit_seconds" "$scratch/linux.time"
  check_saved "$scratch/linux/Quorvel.ini"
fi

if [ "$which" != linux ]; then
  export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
  echo "Preparing a Wine prefix..." >&2
  wineboot -i >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
  mkdir "$scratch/windows"
  cp "$windows_clock" "$scratch/windows/Quorvel.exe"
  cp "$scratch/Quorvel.ini" "$scratch/windows/"
  answer=$(cd "$scratch/windows" && "$probe" 9 8 quorvel.exe -- /usr/bin/time -v -o "$scratch/windows.time" wine Quorvel.exe)
  timer_pid=${answer%% *}
  sleep 1
  since=$(date +%s.%N)
  # Without /f taskkill asks the program's windows to close, which ends the clock as "終了" does.
  wine taskkill /im Quorvel.exe >/dev/null 2>&1 || true
  exit_seconds=$(wait_gone "$timer_pid" "$since")
  report Quorvel.exe "$answer" "$exit_seconds" "$scratch/windows.time"
  check_saved "$scratch/windows/Quorvel.ini"
fi
