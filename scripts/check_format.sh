#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what .clang-format makes of it, and names it.
# Run scripts/check_format.sh --fix to reformat them in place.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "check_format: clang-format is not installed" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # New files count too: they are about to be committed.
  mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
else
  mapfile -t files < <(find app bench content engine fuzz game tests -name '*.cpp' -o -name '*.h')
fi
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=$(clang-format --dry-run "${files[@]}" 2>&1 | grep -oE '^[^:]+\.(cpp|h):' | sort -u | tr -d ':' || true)
if [[ -n "$bad" ]]; then
  echo "These files are not formatted by .clang-format (scripts/check_format.sh --fix):" >&2
  echo "$bad" >&2
  exit 1
fi
