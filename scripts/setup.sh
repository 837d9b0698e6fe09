#!/usr/bin/env bash
# Installs the missing Debian packages of scripts/packages.txt and configures and builds
# one build tree. Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
# JOBS=N sets how many compilers run at once (all cores by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
shift

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done < "$root/scripts/packages.txt"

if ((${#missing[@]})); then
  echo "Installing Debian packages: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
fi
# OVERTAKE_BUILD_TARGET builds one target only (the soak needs no other test).
cmake --build "$build_dir" --parallel "${JOBS:-$(nproc)}" ${OVERTAKE_BUILD_TARGET:+--target "$OVERTAKE_BUILD_TARGET"}
