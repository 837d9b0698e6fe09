#!/usr/bin/env bash
# What the render scale saves: an endless run at a phone's size in a real window, frames as fast
# as they go (--uncapped), at each quality level and at 100 / 75 / 50 % render scale. Prints the
# CPU time a frame costs (all threads, Mesa's rasteriser included: the difference between a
# long and a short session over the frames between them, so start-up drops out; steadier than
# wall time on a shared machine) and the median wall time of a frame from --frame-stats.
# Run it under a display: xvfb-run -a -s "-screen 0 2400x1080x24" bench/render_scale.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GAME:-$root/build/release/app/overtake}
size=${SIZE:-2400x1080}
short=${SHORT:-120}
long=${LONG:-360}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Runs `frames` frames; prints the session's CPU seconds, then the median frame in ms.
session() {
  local quality=$1 scale=$2 frames=$3
  rm -f "$scratch"/p.db*
  /usr/bin/time -f "%U %S" -o "$scratch/time" "$game" --window-size "$size" --scene 3 --mode 1 \
    --seed 3 --hold-gas --uncapped --frame-stats --frames "$frames" --profile "$scratch/p.db" \
    --set GameplayTutorial=int:1 --set QUALITY=int:"$quality" --set RenderScale=int:"$scale" \
    2>/dev/null | tail -n 1 >"$scratch/end"
  awk '{print $1 + $2}' "$scratch/time"
  python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['frameStats']['frameMedianMs'])" \
    "$scratch/end"
}
for quality in 0 1 2; do
  for scale in 100 75 50; do
    { read -r cpuShort; read -r _; } < <(session "$quality" "$scale" "$short")
    { read -r cpuLong; read -r median; } < <(session "$quality" "$scale" "$long")
    python3 -c "
import sys
q, s, a, b, m, n = sys.argv[1:]
print('quality %s, render scale %3s %%: %6.1f ms CPU a frame, median frame %6.1f ms' %
      (q, s, (float(b) - float(a)) * 1000 / int(n), float(m)))" \
      "$quality" "$scale" "$cpuShort" "$cpuLong" "$median" "$((long - short))"
  done
done
