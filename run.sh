#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the game. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build/release" >&2
exec "$root/build/release/app/overtake" "$@"
