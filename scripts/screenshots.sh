#!/usr/bin/env bash
# Pictures the front end screen by screen, at a laptop's 1280x720 and a phone's 2400x1080, so a
# layout change can be looked at on every screen it touches and the pictures can be made again
# from the tree at any time.
#   scripts/screenshots.sh OUTDIR [NAME...]
# Each session script scripts/shots/NAME.txt (every one, or only the NAMEs given) is played by
# the Release game (build/release, built first when missing) in a window on an Xvfb screen of
# its own, once at each size, each time on a fresh profile in a scratch folder (never the
# player's own), and writes OUTDIR/NAME_WxH-LABEL.png for every 'screenshot LABEL' line. Lines of the script that
# start with "#|" set the session up before its first frame:
#   #| args FLAG...          command-line flags, split at spaces (--scene 1, --mode 3, ...)
#   #| set KEY=TYPE:VALUE    one profile key (--set), the rest of the line as it stands;
#                            {ago SECONDS} in it becomes the wall-clock stamp of that long ago
#   #| env NAME=VALUE        an environment variable of the session
#   #| data FILE KEY VALUE   a copy of data/ in which FILE's top-level KEY holds VALUE
# The connection test asks a page served on this machine, so the menu is online unless a
# script points OVERTAKE_PROBE_ADDRESS elsewhere. JOBS=N plays N sessions at once (2).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if (($# < 1)); then
  echo "usage: scripts/screenshots.sh OUTDIR [NAME...]" >&2
  exit 2
fi
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
names=("$@")
if ((${#names[@]} == 0)); then
  for f in "$root"/scripts/shots/*.txt; do names+=("$(basename "$f" .txt)"); done
fi
for name in "${names[@]}"; do
  [[ -f "$root/scripts/shots/$name.txt" ]] || { echo "screenshots: no scripts/shots/$name.txt" >&2; exit 2; }
done
game="$root/build/release/app/overtake"
[[ -x "$game" ]] || OVERTAKE_BUILD_TARGET=overtake "$root/scripts/setup.sh" "$root/build/release"

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# A page for the connection test to find: an empty folder served on the loopback.
mkdir -p "$scratch/www"
(cd "$scratch/www" && exec python3 -c 'import http.server as h, sys
s = h.HTTPServer(("127.0.0.1", 0), h.SimpleHTTPRequestHandler)
print(s.server_port, flush=True)
s.serve_forever()' >"$scratch/port" 2>/dev/null) &
pids+=($!)
for _ in $(seq 100); do [[ -s "$scratch/port" ]] && break; sleep 0.05; done
export OVERTAKE_PROBE_ADDRESS="http://127.0.0.1:$(head -n 1 "$scratch/port")/"

# A wall-clock stamp SECONDS ago, as the game writes it (en-US).
stamp() { date -d "@$(($(date +%s) - $1))" '+%-m/%-d/%Y %-I:%M:%S %p'; }

# Plays one script at one size; its log goes beside the pictures.
session() {
  local name=$1 size=$2
  local script="$root/scripts/shots/$name.txt" dir="$scratch/${name}_$size"
  # A window of the size asked for: the menu goes full screen on a phone unless told.
  local args=(--set FullScreen=int:0) envs=() more=() line verb rest
  mkdir -p "$dir"
  while IFS= read -r line; do
    [[ "$line" == "#| "* ]] || continue
    read -r verb rest <<<"${line#\#| }"
    case "$verb" in
      args) read -ra more <<<"$rest"; args+=("${more[@]}") ;;
      set)
        while [[ "$rest" =~ \{ago\ ([0-9]+)\} ]]; do
          rest=${rest/"${BASH_REMATCH[0]}"/$(stamp "${BASH_REMATCH[1]}")}
        done
        args+=(--set "$rest") ;;
      env) envs+=("$rest") ;;
      data)
        local file key value
        read -r file key value <<<"$rest"
        [[ -d "$dir/data" ]] || cp -r "$root/data" "$dir/data"
        sed -i -E "s|^(  \"$key\": ).*[^,](,?)\$|\1$value\2|" "$dir/data/$file"
        args+=(--data "$dir/data") ;;
      *) echo "screenshots: $script: unknown '#| $verb'" >&2; return 2 ;;
    esac
  done <"$script"
  # A screen of its own: a window opening beside it would take the focus, and a game that loses
  # the focus stops its clock.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" 2>/dev/null &
  local xvfb=$!
  for _ in $(seq 100); do [[ -s "$dir/display" ]] && break; sleep 0.05; done
  local rc=0
  env DISPLAY=":$(head -n 1 "$dir/display")" "${envs[@]}" "$game" --culture en-US --profile "$dir/profile.db" --window-size "$size" \
      --frame-time 0.016666666666666666 --script "$script" \
      --screenshot "$out/${name}_$size.png" "${args[@]}" >"$out/${name}_$size.log" 2>&1 || rc=$?
  kill "$xvfb" 2>/dev/null || true
  if ((rc == 0)) && ! grep -q '^overtake: ' "$out/${name}_$size.log"; then
    echo "screenshots: $name at $size: $(ls "$out/${name}_$size"-*.png 2>/dev/null | wc -l) pictures"
  else
    echo "screenshots: $name at $size FAILED, see $out/${name}_$size.log" >&2
    return 1
  fi
}

running=()
for name in "${names[@]}"; do
  for size in 1280x720 2400x1080; do
    rm -f "$out/${name}_$size"-*.png
    # A session that fails leaves a mark: its exit status may be collected before the wait.
    (session "$name" "$size" || touch "$scratch/failed") &
    running+=($!)
    while (($(jobs -rp | wc -l) >= ${JOBS:-2} + 1)); do sleep 0.2; done
  done
done
for pid in "${running[@]}"; do wait "$pid" 2>/dev/null || true; done
[[ ! -e "$scratch/failed" ]]
