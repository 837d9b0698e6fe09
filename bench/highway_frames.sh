#!/usr/bin/env bash
# Real runs of each highway in a window: the day, the night and the rain, free mode driven by the
# autopilot with the same seed, at each quality level (QUALITIES, default "0 1 2"), drawn as fast
# as the renderer can (--uncapped). Prints each run's median and 99th-percentile frame time, the
# 99th percentile as a multiple of the median, and the night's and the rain's median frame time
# as a multiple of the day's at the same quality.
# Run it under a display with the renderer's thread count set, e.g.
#   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" bench/highway_frames.sh
# FRAMES sets the run's length (900 frames, start-up included).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GAME:-$root/build/release/app/overtake}
frames=${FRAMES:-900}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "renderer threads: ${LP_NUM_THREADS:-driver default}, cores: $(nproc), window 1280x720"
for q in ${QUALITIES:-0 1 2}; do
  day=""
  for scene in 3 4 8; do
    out=$("$game" --scene "$scene" --mode 6 --seed 4 --autopilot --frames "$frames" --frame-stats \
      --uncapped --set QUALITY=int:"$q" --set GameplayTutorial=int:1 \
      --profile "$scratch/p$q$scene.db" 2>/dev/null | tail -n 1)
    read -r name median p99 <<<"$(python3 -c '
import json, sys
d = json.loads(sys.argv[1]); f = d["frameStats"]
print(d["scene"], f["frameMedianMs"], f["frameP99Ms"])' "$out")"
    [[ -z "$day" ]] && day=$median
    python3 -c '
import sys
q, name, median, p99, day = sys.argv[1], sys.argv[2], *map(float, sys.argv[3:])
print(f"quality {q} {name:12s} median {median:6.2f} ms  p99 {p99:6.2f} ms  p99/median {p99 / median:4.2f}  median/day {median / day:4.2f}")
' "$q" "$name" "$median" "$p99" "$day"
  done
done
