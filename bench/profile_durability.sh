#!/usr/bin/env bash
# How much of the profile survives the worst a desktop does to the game:
#   1. KILLS times (100 by default) the game is killed with SIGKILL at a random moment of an
#      autopilot run that saves every frame; after each kill the profile must open whole (no
#      salvage, integrity "ok") and hold at least every coin and key the last opening saw:
#      a kill may lose the frame it hit, never what an earlier save had written.
#   2. A whole run on a full disk (every file capped at its present size): the session must
#      end with a failure and say how many changes were lost, and the profile on disk must
#      still be the last good save.
# Usage: bench/profile_durability.sh [BUILD_DIR]   (KILLS=N to change the count)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/release}/app/overtake
kills=${KILLS:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile=$work/profile.db

state() {  # "<integrity> <keys> <Currency>" of the profile, read without changing it
  python3 - "$1" <<'PY'
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
ok = db.execute("PRAGMA integrity_check").fetchone()[0]
keys = db.execute("SELECT count(*) FROM kv").fetchone()[0]
row = db.execute("SELECT value FROM kv WHERE key = 'Currency'").fetchone()
print(ok, keys, row[0] if row else 0)
PY
}

# A profile that already holds something, then runs that keep adding to it.
"$game" --headless --profile "$profile" --frames 5 --set GameplayTutorial=int:1 \
  --set FUEL=int:10 --set Currency=int:1000 >/dev/null 2>&1
read -r _ keys_before coins_before < <(state "$profile")
lost_saves=0 damaged=0 refused=0
for ((i = 1; i <= kills; i++)); do
  "$game" --headless --profile "$profile" --scene 3 --mode 1 --autopilot --seed "$i" \
    --seconds 100000 --set "Kill$i=int:$i" >/dev/null 2>"$work/err" &
  pid=$!
  sleep "0.$((RANDOM % 9 + 1))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! out=$("$game" --headless --profile "$profile" --frames 1 2>"$work/err2"); then
    refused=$((refused + 1))
    continue
  fi
  grep -q "damaged" "$work/err2" && damaged=$((damaged + 1))
  read -r ok keys coins < <(state "$profile")
  if [[ "$ok" != ok || "$keys" -lt "$keys_before" || "$coins" -lt "$coins_before" ]]; then
    lost_saves=$((lost_saves + 1))
  fi
  keys_before=$keys coins_before=$coins
done
echo "kills: $kills SIGKILLs during runs that save every frame"
echo "  profiles that would not open: $refused; found damaged: $damaged;" \
  "opens that lost keys or coins an earlier save had: $lost_saves"
echo "  the profile ends with $keys_before keys and $coins_before gold coins"

# The full disk: no file may grow past its present size for a whole run.
read -r _ keys_before coins_before < <(state "$profile")
max=$(stat -c %s "$profile"* | sort -n | tail -n 1)
set +e
( trap '' XFSZ; ulimit -f $(((max + 1023) / 1024)); exec "$game" --headless --profile "$profile" \
    --scene 3 --mode 1 --autopilot --seed 7 --seconds 120 --set "Notes=string:$(head -c 65536 /dev/zero | tr '\0' n)" \
    ) >/dev/null 2>"$work/err"
code=$?
set -e
read -r ok keys coins < <(state "$profile")
echo "full disk: exit code $code; $(grep -o '[0-9]* changes to the profile [^ ]* could not be saved' "$work/err" | head -n 1 | sed 's| [^ ]* could| could|')"
echo "  the file afterwards: integrity $ok, $keys keys (before: $keys_before), $coins gold (before: $coins_before)"
[[ $lost_saves == 0 && $refused == 0 && $damaged == 0 && $code != 0 && $ok == ok && $keys == "$keys_before" ]]
