#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds, and runs every test twice: as the learner gets
# the program (build/), and under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (build-asan/). Exits non-zero on any failing
# test and on any sanitizer report, including one from a process whose exit
# status no test looks at (the program started by the hand-off test).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

started=$SECONDS
cmake --preset test
cmake --build --preset test
ctest --preset test
plain_seconds=$((SECONDS - started))

# Reports go to files rather than to each process's stderr, so that none is
# lost with a log that nobody reads; any file there fails the run.
reports=$root/build-asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

sanitized_reports() {
  local found=0 report
  for report in "$reports"/*; do
    [ -e "$report" ] || continue
    found=1
    echo "=== sanitizer report $report"
    cat "$report"
  done
  return $found
}

# The content generator is built and run sanitized like everything else: it
# shares the JPEG encoder and the table reader with the program, and runs in
# seconds either way.
started=$SECONDS
status=0
cmake --preset asan || status=$?
if ((status == 0)); then
  cmake --build --preset asan || status=$?
fi
if ((status == 0)); then
  ctest --preset asan || status=$?
fi
sanitized_reports || status=1
echo "timing: plain build and tests ${plain_seconds}s; sanitized build and tests $((SECONDS - started))s"
exit $status
