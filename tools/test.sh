#!/usr/bin/env bash
# Installs what the tests, benchmarks and fuzzing need, builds every target and runs the whole
# test suite headless, then fuzzes the parsers for a bounded time (tools/fuzz.sh;
# QUORVEL_FUZZ_SECONDS per target, 0 skips). Fails if either does.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --tests
status=0
# The end-to-end cases drive the real program against the clock: they run after the rest, on a
# quieter machine.
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE e2e) || status=1
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j3 -L e2e) || status=1
tools/fuzz.sh || status=1
exit "$status"
