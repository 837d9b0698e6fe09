#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite in parallel.
#   ./test.sh             Release build, every test
#   ./test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./test.sh --soak      only the half-hour autopilot soak, under both sanitizers (build/soak)
#   ./test.sh --fuzz      a short run of every libFuzzer target (clang, build/fuzz); fails on
#                         any crash, hang or leak. FUZZ_SECONDS sets each target's run (20).
# The suite runs twice: ctest runs every case in a process of its own, and every test program
# also runs whole as one shuffled process, twice over (SHUFFLE_SEED repeats an order), so a
# case that leans on what another left in the process fails.
# JOBS=N sets how many compilers and tests run at once (all cores by default).
# Options combine: "--sanitize --soak --fuzz" runs the sanitized suite, the soak, the fuzzers.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
export JOBS=${JOBS:-$(nproc)}
build_dir="$root/build/release"
cmake_args=()
run_suite=1
run_fuzz=0
run_soak=0
suite_option=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) suite_option=1; build_dir="$root/build/sanitize"; cmake_args+=(-DOVERTAKE_SANITIZE=ON -DOVERTAKE_BUILD_BENCH=OFF) ;;
    --fuzz) run_fuzz=1 ;;
    --soak) run_soak=1 ;;
    *) echo "test.sh: unknown option '$arg' (known: --sanitize, --soak, --fuzz)" >&2; exit 2 ;;
  esac
done
# --soak and --fuzz alone run only themselves; with --sanitize the sanitized suite comes first.
if (((run_fuzz || run_soak) && !suite_option)); then run_suite=0; fi

run_fuzzers() {
  local fuzz_dir="$root/build/fuzz"
  local seconds=${FUZZ_SECONDS:-20}
  CC=clang CXX=clang++ "$root/scripts/setup.sh" "$fuzz_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOVERTAKE_FUZZ=ON -DOVERTAKE_BUILD_TESTS=OFF -DOVERTAKE_BUILD_BENCH=OFF
  local out="$fuzz_dir/runs"
  local slots=$(( JOBS > 1 ? JOBS - 1 : 1 ))
  local names=()
  for seeds in "$root"/fuzz/corpus/*/; do
    local name
    name=$(basename "$seeds")
    names+=("$name")
    # Inputs the run finds go to a scratch corpus, so the seeds in the tree stay small.
    rm -rf "${out:?}/$name"
    mkdir -p "$out/$name/corpus"
    ( "$fuzz_dir/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/$name/" "$out/$name/corpus" "$seeds" >"$out/$name/log" 2>&1
      echo $? >"$out/$name/rc" ) &
    while (( $(jobs -rp | wc -l) >= slots )); do sleep 0.2; done
  done
  wait
  local failed=0
  for name in "${names[@]}"; do
    if [[ "$(cat "$out/$name/rc")" == 0 ]]; then
      echo "fuzz $name: ok"
    else
      echo "fuzz $name: FAILED, see $out/$name/log" >&2
      find "$out/$name" -maxdepth 1 -name '*-*' -type f >&2
      failed=1
    fi
  done
  return "$failed"
}

# Every test program as one process, its cases shuffled and run twice: a run flag, a layer or a
# time scale left behind by one case reaches the next. The programs run side by side, the
# longest first, beside the ctest run; the result is reported once ctest is done.
start_shuffled() {
  local out="$build_dir/shuffled"
  shuffle_seed=${SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}
  rm -rf "$out"
  mkdir -p "$out"
  local programs
  mapfile -t programs < <(ls -S "$build_dir"/tests/test_* 2>/dev/null | while read -r t; do
    [[ -f "$t" && -x "$t" ]] && echo "$t"; done)
  (
    for t in "${programs[@]}"; do
      local name
      name=$(basename "$t")
      # Leaks are the ctest run's to find (with the graphics driver's own excused there).
      ( LSAN_OPTIONS=detect_leaks=0 "$t" --gtest_shuffle --gtest_repeat=2 --gtest_random_seed="$shuffle_seed" \
          --gtest_brief=1 >"$out/$name.log" 2>&1
        echo $? >"$out/$name.rc" ) &
      while (( $(jobs -rp | wc -l) >= JOBS )); do sleep 0.2; done
    done
    wait
  ) &
  shuffled_pid=$!
}

finish_shuffled() {
  local out="$build_dir/shuffled" failed=0
  wait "$shuffled_pid"
  for rc in "$out"/*.rc; do
    local name
    name=$(basename "$rc" .rc)
    if [[ "$(cat "$rc")" != 0 ]]; then
      echo "shuffled: $name FAILED as one process (seed $shuffle_seed), see $out/$name.log" >&2
      grep -E '^\[  FAILED  \]' "$out/$name.log" | sort -u >&2 || true
      failed=1
    fi
  done
  if ((failed)); then return 1; fi
  echo "shuffled: every test program passes as one shuffled process, twice (seed $shuffle_seed)"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if ((run_suite)); then
  "$root/scripts/setup.sh" "$build_dir" "${cmake_args[@]}"
  "$root/scripts/check_format.sh"
  # One virtual display for every test that draws, instead of a server per test.
  if [[ -z "${DISPLAY:-}" ]] && command -v Xvfb >/dev/null 2>&1; then
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"' EXIT
    for _ in $(seq 100); do [[ -s "$display_file" ]] && break; sleep 0.05; done
    if [[ -s "$display_file" ]]; then export DISPLAY=":$(head -n 1 "$display_file")"; fi
  fi
  start_shuffled
  suite_rc=0
  (cd "$build_dir" && ctest --output-on-failure --parallel "$JOBS" --timeout 600) || suite_rc=1
  finish_shuffled || suite_rc=1
  if ((suite_rc)); then exit 1; fi
fi
if ((run_soak)); then
  soak_dir="$root/build/soak"
  OVERTAKE_BUILD_TARGET=test_soak "$root/scripts/setup.sh" "$soak_dir" -DOVERTAKE_SANITIZE=ON -DOVERTAKE_BUILD_BENCH=OFF -DOVERTAKE_SOAK=ON
  (cd "$soak_dir" && ctest --output-on-failure --timeout 2400 --label-regex '^soak$')
fi
if ((run_fuzz)); then
  run_fuzzers
fi
