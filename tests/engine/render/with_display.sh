#!/bin/sh
# Runs a render test program with a display: the current one if set, else a virtual one from
# xvfb-run when it is installed. Without either the GPU cases skip themselves with a message.
# Listing the test names needs no display.
case " $* " in
  *" --gtest_list_tests "*) exec "$@" ;;
esac
# The GPU cases (suites named Gpu*) load the X and Mesa libraries, whose one-time allocations
# LeakSanitizer reports from already unloaded modules where no suppression can name them; those
# cases keep every other sanitizer check but skip the leak check.
case " $* " in
  *" --gtest_filter=Gpu"*) [ -n "$ASAN_OPTIONS" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ;;
esac
if [ -z "$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1; then
  # xvfb-run -a picks its display number racily; tests started side by side take turns.
  exec flock /tmp/overtake-xvfb-run.lock xvfb-run -a -s "-screen 0 1280x720x24" "$@"
fi
exec "$@"
