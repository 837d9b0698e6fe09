#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite in parallel.
#   ./test.sh             Release build, every test
#   ./test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build_dir="$root/build/release"
cmake_args=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) build_dir="$root/build/sanitize"; cmake_args+=(-DOVERTAKE_SANITIZE=ON -DOVERTAKE_BUILD_BENCH=OFF) ;;
    *) echo "test.sh: unknown option '$arg' (known: --sanitize)" >&2; exit 2 ;;
  esac
done
"$root/scripts/setup.sh" "$build_dir" "${cmake_args[@]}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
