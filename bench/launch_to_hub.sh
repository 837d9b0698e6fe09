#!/usr/bin/env bash
# The way in, in a window (--frame-stats), three sessions of each on fresh scratch profiles:
#  - launch to the splash's first frame (no --scene, a first launch);
#  - the worst frame of the first-start screen while the menu waits, loaded and held, behind it;
#  - the continue press to the hub: the scene's build, and the press to the end of the hub's first
#    frame (sceneChangeToFrameMs: from the start of the frame that handled the press).
# Run it under a display: xvfb-run -a -s "-screen 0 1280x720x24" bench/launch_to_hub.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GAME:-$root/build/release/app/overtake}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "at 3 tap ContinueButton" >"$scratch/continue.txt"
stats() { tail -n 1 | python3 -c "import json,sys; print(json.dumps(json.load(sys.stdin)['frameStats']))"; }
field() { python3 -c "import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])" "$1" "$2"; }
returning=(--set FirstTime=int:1 --set NewUpdate=int:1)
for i in 1 2 3; do
  a=$("$game" --frame-stats --frames 5 --profile "$scratch/a$i.db" 2>/dev/null | stats)
  b=$("$game" --frame-stats --scene FirstStart "${returning[@]}" --seconds 4.5 \
      --profile "$scratch/b$i.db" 2>/dev/null | stats)
  c=$("$game" --frame-stats --scene FirstStart "${returning[@]}" --script "$scratch/continue.txt" \
      --seconds 5 --profile "$scratch/c$i.db" 2>/dev/null | stats)
  printf 'run %d: launch to splash %s ms | first-start worst frame %s ms (p99 %s) | continue: build %s ms, press to the hub'"'"'s first frame %s ms\n' \
    "$i" "$(field "$a" startupMs)" "$(field "$b" frameWorstMs)" "$(field "$b" frameP99Ms)" \
    "$(field "$c" sceneChangeMs)" "$(field "$c" sceneChangeToFrameMs)"
done
