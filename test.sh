#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite in parallel.
#   ./test.sh             Release build, every test
#   ./test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./test.sh --soak      only the half-hour autopilot soak, under both sanitizers (build/soak)
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build_dir="$root/build/release"
cmake_args=()
ctest_args=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) build_dir="$root/build/sanitize"; cmake_args+=(-DOVERTAKE_SANITIZE=ON -DOVERTAKE_BUILD_BENCH=OFF) ;;
    --soak)
      build_dir="$root/build/soak"
      cmake_args+=(-DOVERTAKE_SANITIZE=ON -DOVERTAKE_BUILD_BENCH=OFF -DOVERTAKE_SOAK=ON)
      ctest_args+=(--label-regex '^soak$')
      ;;
    *) echo "test.sh: unknown option '$arg' (known: --sanitize, --soak)" >&2; exit 2 ;;
  esac
done
"$root/scripts/setup.sh" "$build_dir" "${cmake_args[@]}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# One virtual display for every test that draws, instead of a server per test.
if [[ -z "${DISPLAY:-}" ]] && command -v Xvfb >/dev/null 2>&1; then
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"' EXIT
  for _ in $(seq 100); do [[ -s "$display_file" ]] && break; sleep 0.05; done
  if [[ -s "$display_file" ]]; then export DISPLAY=":$(head -n 1 "$display_file")"; fi
fi
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "${ctest_args[@]}"
